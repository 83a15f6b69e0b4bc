-- a checker with many check_equal overloads sharing long default tails, called positionally, by name
-- and as a function
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package t11_check_pkg is
  type log_level_t is (null_log_level, info, warning, error, failure);
  constant check_result_tag : string := "<+/->";
  type checker_t is record
    p_data : integer;
  end record;
  constant default_checker : checker_t := (p_data => 0);
  procedure check_equal(constant got : in unsigned; constant expected : in unsigned; constant msg : in string := check_result_tag;
                        constant level : in log_level_t := null_log_level; constant path_offset : in natural := 0;
                        constant line_num : in natural := 0; constant file_name : in string := "");
  procedure check_equal(constant got : in unsigned; constant expected : in natural; constant msg : in string := check_result_tag;
                        constant level : in log_level_t := null_log_level; constant path_offset : in natural := 0;
                        constant line_num : in natural := 0; constant file_name : in string := "");
  procedure check_equal(constant got : in natural; constant expected : in unsigned; constant msg : in string := check_result_tag;
                        constant level : in log_level_t := null_log_level; constant path_offset : in natural := 0;
                        constant line_num : in natural := 0; constant file_name : in string := "");
  procedure check_equal(constant got : in std_logic_vector; constant expected : in std_logic_vector; constant msg : in string := check_result_tag;
                        constant level : in log_level_t := null_log_level; constant path_offset : in natural := 0;
                        constant line_num : in natural := 0; constant file_name : in string := "");
  procedure check_equal(constant got : in integer; constant expected : in integer; constant msg : in string := check_result_tag;
                        constant level : in log_level_t := null_log_level; constant path_offset : in natural := 0;
                        constant line_num : in natural := 0; constant file_name : in string := "");
  procedure check_equal(constant got : in std_logic; constant expected : in std_logic; constant msg : in string := check_result_tag;
                        constant level : in log_level_t := null_log_level; constant path_offset : in natural := 0;
                        constant line_num : in natural := 0; constant file_name : in string := "");
  procedure check_equal(constant got : in boolean; constant expected : in boolean; constant msg : in string := check_result_tag;
                        constant level : in log_level_t := null_log_level; constant path_offset : in natural := 0;
                        constant line_num : in natural := 0; constant file_name : in string := "");
  procedure check_equal(constant got : in string; constant expected : in string; constant msg : in string := check_result_tag;
                        constant level : in log_level_t := null_log_level; constant path_offset : in natural := 0;
                        constant line_num : in natural := 0; constant file_name : in string := "");
  procedure check_equal(constant got : in time; constant expected : in time; constant msg : in string := check_result_tag;
                        constant level : in log_level_t := null_log_level; constant path_offset : in natural := 0;
                        constant line_num : in natural := 0; constant file_name : in string := "");
  procedure check_equal(constant checker : in checker_t; constant got : in integer; constant expected : in integer;
                        constant msg : in string := check_result_tag; constant level : in log_level_t := null_log_level);
  procedure check_equal(variable pass : out boolean; constant got : in integer; constant expected : in integer;
                        constant msg : in string := check_result_tag; constant level : in log_level_t := null_log_level);
  impure function check_equal(constant got : in integer; constant expected : in integer;
                              constant msg : in string := check_result_tag; constant level : in log_level_t := null_log_level) return boolean;
end package;
package body t11_check_pkg is
  procedure report_check(ok : boolean; msg : string; level : log_level_t; line_num : natural; file_name : string) is
  begin
    if not ok then
      report msg & " at " & file_name & ":" & integer'image(line_num) & " " & log_level_t'image(level) severity error;
    end if;
  end procedure;
  procedure check_equal(constant got : in unsigned; constant expected : in unsigned; constant msg : in string := check_result_tag;
                        constant level : in log_level_t := null_log_level; constant path_offset : in natural := 0;
                        constant line_num : in natural := 0; constant file_name : in string := "") is
  begin
    report_check(got = expected, msg, level, line_num, file_name);
  end procedure;
  procedure check_equal(constant got : in unsigned; constant expected : in natural; constant msg : in string := check_result_tag;
                        constant level : in log_level_t := null_log_level; constant path_offset : in natural := 0;
                        constant line_num : in natural := 0; constant file_name : in string := "") is
  begin
    report_check(got = expected, msg, level, line_num, file_name);
  end procedure;
  procedure check_equal(constant got : in natural; constant expected : in unsigned; constant msg : in string := check_result_tag;
                        constant level : in log_level_t := null_log_level; constant path_offset : in natural := 0;
                        constant line_num : in natural := 0; constant file_name : in string := "") is
  begin
    report_check(got = expected, msg, level, line_num, file_name);
  end procedure;
  procedure check_equal(constant got : in std_logic_vector; constant expected : in std_logic_vector; constant msg : in string := check_result_tag;
                        constant level : in log_level_t := null_log_level; constant path_offset : in natural := 0;
                        constant line_num : in natural := 0; constant file_name : in string := "") is
  begin
    report_check(got = expected, msg, level, line_num, file_name);
  end procedure;
  procedure check_equal(constant got : in integer; constant expected : in integer; constant msg : in string := check_result_tag;
                        constant level : in log_level_t := null_log_level; constant path_offset : in natural := 0;
                        constant line_num : in natural := 0; constant file_name : in string := "") is
  begin
    report_check(got = expected, msg, level, line_num, file_name);
  end procedure;
  procedure check_equal(constant got : in std_logic; constant expected : in std_logic; constant msg : in string := check_result_tag;
                        constant level : in log_level_t := null_log_level; constant path_offset : in natural := 0;
                        constant line_num : in natural := 0; constant file_name : in string := "") is
  begin
    report_check(got = expected, msg, level, line_num, file_name);
  end procedure;
  procedure check_equal(constant got : in boolean; constant expected : in boolean; constant msg : in string := check_result_tag;
                        constant level : in log_level_t := null_log_level; constant path_offset : in natural := 0;
                        constant line_num : in natural := 0; constant file_name : in string := "") is
  begin
    report_check(got = expected, msg, level, line_num, file_name);
  end procedure;
  procedure check_equal(constant got : in string; constant expected : in string; constant msg : in string := check_result_tag;
                        constant level : in log_level_t := null_log_level; constant path_offset : in natural := 0;
                        constant line_num : in natural := 0; constant file_name : in string := "") is
  begin
    report_check(got = expected, msg, level, line_num, file_name);
  end procedure;
  procedure check_equal(constant got : in time; constant expected : in time; constant msg : in string := check_result_tag;
                        constant level : in log_level_t := null_log_level; constant path_offset : in natural := 0;
                        constant line_num : in natural := 0; constant file_name : in string := "") is
  begin
    report_check(got = expected, msg, level, line_num, file_name);
  end procedure;
  procedure check_equal(constant checker : in checker_t; constant got : in integer; constant expected : in integer;
                        constant msg : in string := check_result_tag; constant level : in log_level_t := null_log_level) is
  begin
    report_check(got = expected, msg, level, 0, "");
  end procedure;
  procedure check_equal(variable pass : out boolean; constant got : in integer; constant expected : in integer;
                        constant msg : in string := check_result_tag; constant level : in log_level_t := null_log_level) is
  begin
    pass := got = expected;
  end procedure;
  impure function check_equal(constant got : in integer; constant expected : in integer;
                              constant msg : in string := check_result_tag; constant level : in log_level_t := null_log_level) return boolean is
  begin
    return got = expected;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.t11_check_pkg.all;
entity t11 is
end entity;
architecture tb of t11 is
  signal u : unsigned(3 downto 0) := x"5";
  signal s : std_logic_vector(3 downto 0) := x"5";
begin
  process
    variable ok : boolean;
  begin
    check_equal(u, 5);
    check_equal(5, u, "rev");
    check_equal(u, unsigned'(x"5"));
    check_equal(u, to_unsigned(5, 4), "x", error);
    check_equal(s, std_logic_vector'(x"5"), line_num => 10, file_name => "f.vhd");
    check_equal(s, x"5");
    check_equal(s(0), '1');
    check_equal(true, u(0) = '1', "bool");
    check_equal(string'("ab"), "ab");
    check_equal(now, 0 ns);
    check_equal(3, 3, level => warning);
    check_equal(default_checker, 3, 3);
    check_equal(ok, 1, 1);
    ok := check_equal(2, 2);
    ok := check_equal(2, 2, "x");
    if check_equal(1, 1, level => info) then null; end if;
    check_equal(u + 1, 6, "sum");
    check_equal(to_integer(u), 5);
    wait;
  end process;
end architecture;
