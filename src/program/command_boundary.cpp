#include "command_boundary.hpp"

#include <filesystem>
#include <new>

#include "engine/content_error.hpp"
#include "engine/system_fault.hpp"
#include "hosts/bounded_input.hpp"
#include "program/command_line.hpp"
#include "hosts/headless_session.hpp"
#include "text/literal_screening.hpp"

namespace guide::program {

int runCommand(const std::function<int()>& command, std::ostream& err) {
    try {
        return command();
    } catch (const UsageError& e) {
        // One line that says what is wrong and where the whole usage is, not the usage itself.
        err << "guide: " << e.what() << "; try 'guide --help'\n";
        return 2;
    } catch (const hosts::InputError& e) {
        err << "guide: " << e.what() << "\n";
        return 2;
    } catch (const hosts::ScriptError& e) {
        err << "guide: " << e.what() << "\n";
        return 2;
    } catch (const engine::ContentError& e) {
        err << "guide: content fault: " << e.what() << "\n";
        return 2;
    } catch (const std::filesystem::filesystem_error& e) {
        err << "guide: cannot make or write " << text::excerpt(e.path1().string(), 200) << ": " << e.code().message() << "\n";
        return 1;
    } catch (const engine::SystemFault& e) {
        err << "guide: " << e.what() << "\n";
        return 1;
    } catch (const std::bad_alloc&) {
        err << "guide: out of memory\n";
        return 1;
    } catch (const std::exception& e) {
        err << "guide: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace guide::program
