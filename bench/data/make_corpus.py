#!/usr/bin/env python3
"""Writes corpus.tsv: blocks shaped like the guide's captions and biography panels, in our own words.
One block a line: name, box width, box height, literal. Run from this folder; the output is committed."""

SENTENCES = [
    "این مسجد در قرن هشتم هجری ساخته شد و بارها بازسازی شده است.",
    "گنبد فیروزه‌ای آن از دور دیده می‌شود و نشانه‌ای برای زائران است.",
    "در صحن بزرگ حرم، زائران پیش از نماز به گفت‌وگو می‌نشینند.",
    "کتیبه‌های سر در ورودی با خط ثلث نوشته شده‌اند.",
    "این آرامگاه محل دفن یکی از عالمان بزرگ شیعه است.",
    "او بیش از پنجاه کتاب در فقه و اصول و تفسیر نوشت.",
    "شاگردان او از شهرهای دور برای آموختن نزد او می‌آمدند.",
    "قبرستان بزرگ شهر، آرامگاه هزاران عالم، شاعر و زائر است.",
    "راه رسیدن به این مکان از کنار بازار قدیمی شهر می‌گذرد.",
    "در روزهای جمعه، جمعیت زائران در این محل بیشتر می‌شود.",
    "دیوارهای داخلی با کاشی‌های معرق و آینه‌کاری آراسته شده‌اند.",
    "کتابخانهٔ کنار حرم نسخه‌های خطی کم‌نظیری را نگه می‌دارد.",
    "این عالم در جوانی به نجف رفت و سال‌ها در آنجا درس خواند.",
    "پس از بازگشت، در همین شهر مدرسه‌ای بنا کرد که هنوز برپاست.",
    "زائران معمولاً پس از زیارت حرم به دیدار این آرامگاه می‌آیند.",
    "صحن قدیم در دورهٔ صفوی گسترش یافت و ایوان طلای آن ساخته شد.",
    "آب‌انبار کهنهٔ محله هنوز در کنار کوچه دیده می‌شود.",
    "این راهنما برای آشنایی دانشگاهیان زائر با مکان‌های مقدس فراهم شده است.",
    "کاروان‌ها در گذشته (پیش از ساخته شدن راه‌های تازه) از این دروازه وارد شهر می‌شدند.",
    "در کنار ایوان، سنگ‌نوشته‌ای از سال ۱۰۲۵ هجری باقی مانده است.",
]
QUOTES = [
    ("بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ", "به نام خداوند بخشنده مهربان."),
    ("الْحَمْدُ لِلَّهِ رَبِّ الْعَالَمِينَ", "ستایش ویژهٔ خداوند، پروردگار جهانیان است."),
]
NUMBERS = [" 1385", " 300", " 8", " 1402", " 12"]

BLOCK = ('<block type="Paragraph" editPolicy="readOnly" columnCount="1" columnGap="20" verticalAlign="top" '
         'firstBaselineOffset="auto" paddingLeft="2" paddingTop="2" paddingRight="2" paddingBottom="2" '
         'paddingLock="false" background="false" backgroundColor="#ffffff" backgroundAlpha="1" border="false" '
         'borderColor="#000000" borderAlpha="1" borderWidth="1" multiline="true" antiAliasType="normal" '
         'embedFonts="true"><flow blockProgression="tb" locale="en_AE" whiteSpaceCollapse="preserve" version="2.0.0">')


def span(text, size, color="#ffffff", family="Adobe Arabic", extra=""):
    return (f'<span fontFamily="{family}" fontSize="{size}" fontWeight="bold" fontStyle="normal" color="{color}" '
            f'textAlpha="1" lineHeight="115.897436%" trackingRight="-3.00%" kerning="auto" textRotation="auto"'
            f'{extra}>{text}</span>')


def paragraph(spans, align, last):
    return (f'<p direction="ltr" textAlign="{align}" textAlignLast="{last}" textJustify="interWord" '
            'paragraphStartIndent="0" paragraphEndIndent="0" paragraphSpaceBefore="0" paragraphSpaceAfter="0" '
            'textIndent="0">' + "".join(spans) + "</p>")


class Picks:
    """A fixed sequence of choices, so the corpus is the same on every run."""

    def __init__(self):
        self.state = 12345

    def next(self, n):
        self.state = (self.state * 1103515245 + 12345) % (2 ** 31)
        return self.state % n


def caption(picks, i):
    size = [40, 40, 38, 39, 36][picks.next(5)]
    align, last = [("end", "start"), ("justify", "end")][picks.next(2)]
    paragraphs = []
    if i % 9 == 0:
        quote, translation = QUOTES[picks.next(len(QUOTES))]
        paragraphs.append(paragraph([span(":پیامبر خدا فرمود", size)], align, last))
        paragraphs.append(paragraph([span(quote, size, "#ffff33")], "end", "end"))
        paragraphs.append(paragraph([span(translation, size)], align, last))
    else:
        first = SENTENCES[picks.next(len(SENTENCES))]
        if i % 4 == 0:
            words = first.split(" ")
            cut = len(words) // 2
            spans = [span(" ".join(words[:cut]), size), span(NUMBERS[picks.next(len(NUMBERS))], size, family="B Compset"),
                     span(" " + " ".join(words[cut:]), size)]
        else:
            spans = [span(first + " " + SENTENCES[picks.next(len(SENTENCES))], size)]
        paragraphs.append(paragraph(spans, align, last))
        if i % 3 == 0:
            paragraphs.append(paragraph([span(SENTENCES[picks.next(len(SENTENCES))], size)], align, last))
    if i % 7 == 0:
        paragraphs.append(paragraph([span("", size)], align, last))
    return 828.95, 200.0, BLOCK + "".join(paragraphs) + "</flow></block>"


def biography(picks, i):
    text = " ".join(SENTENCES[picks.next(len(SENTENCES))] for _ in range(4 + picks.next(4)))
    highlight = ' backgroundColor="#ffffff" backgroundAlpha="0.7"'
    paragraphs = [paragraph([span(text, 30, "#000000", extra=highlight)], "justify", "end"),
                  paragraph([span("", 30, "#000000", extra=highlight)], "justify", "end")]
    return 640.0, 360.0, BLOCK + "".join(paragraphs) + "</flow></block>"


def main():
    picks = Picks()
    with open("corpus.tsv", "w", encoding="utf-8") as out:
        for i in range(110):
            width, height, literal = caption(picks, i)
            out.write(f"caption{i}\t{width}\t{height}\t{literal}\n")
        for i in range(40):
            width, height, literal = biography(picks, i)
            out.write(f"biography{i}\t{width}\t{height}\t{literal}\n")


if __name__ == "__main__":
    main()
