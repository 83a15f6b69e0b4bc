-- A check package in the style of VUnit: check_equal overloads for the numeric_std types, vectors,
-- integers and strings, each counting passes and failures and reporting with the caller's path name.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package check_pkg is
  type check_result_t is record
    passed : boolean;
    msg : string(1 to 80);
    len : natural;
  end record;
  procedure check_equal(got, expected : unsigned; what : string; where : string := "");
  procedure check_equal(got, expected : signed; what : string; where : string := "");
  procedure check_equal(got, expected : std_logic_vector; what : string; where : string := "");
  procedure check_equal(got, expected : integer; what : string; where : string := "");
  procedure check_equal(got, expected : std_logic; what : string; where : string := "");
  procedure check_equal(got, expected : string; what : string; where : string := "");
  procedure check(cond : boolean; what : string; where : string := "");
  impure function result(passed : boolean; text : string) return check_result_t;
  impure function checks_run return natural;
  impure function checks_failed return natural;
  procedure test_runner_cleanup;
end package;

package body check_pkg is
  type counter_t is protected
    procedure add(is_failure : boolean);
    impure function run return natural;
    impure function failed return natural;
  end protected;
  type counter_t is protected body
    variable n_run, n_failed : natural := 0;
    procedure add(is_failure : boolean) is
    begin
      n_run := n_run + 1;
      if is_failure then
        n_failed := n_failed + 1;
      end if;
    end procedure;
    impure function run return natural is
    begin
      return n_run;
    end function;
    impure function failed return natural is
    begin
      return n_failed;
    end function;
  end protected body;
  shared variable counter : counter_t;

  impure function result(passed : boolean; text : string) return check_result_t is
    variable r : check_result_t := (passed => passed, msg => (others => ' '), len => 0);
    constant n : natural := minimum(text'length, r.msg'length);
  begin
    r.msg(1 to n) := text(text'left to text'left + n - 1);
    r.len := n;
    return r;
  end function;

  procedure log_result(r : check_result_t; where : string) is
  begin
    counter.add(not r.passed);
    if r.passed then
      report "pass: " & r.msg(1 to r.len);
    else
      if where'length > 0 then
        report "FAIL at " & where & ": " & r.msg(1 to r.len) severity error;
      else
        report "FAIL: " & r.msg(1 to r.len) severity error;
      end if;
    end if;
  end procedure;

  procedure check_equal(got, expected : unsigned; what : string; where : string := "") is
  begin
    log_result(result(got = expected, what & " got " & to_hstring(got) & " (" & to_string(to_integer(got)) &
                      "), expected " & to_hstring(expected) & " (" & to_string(to_integer(expected)) & ")"), where);
  end procedure;

  procedure check_equal(got, expected : signed; what : string; where : string := "") is
  begin
    log_result(result(got = expected, what & " got " & to_string(to_integer(got)) & ", expected " &
                      to_string(to_integer(expected))), where);
  end procedure;

  procedure check_equal(got, expected : std_logic_vector; what : string; where : string := "") is
  begin
    log_result(result(got = expected, what & " got " & to_string(got) & ", expected " & to_string(expected)), where);
  end procedure;

  procedure check_equal(got, expected : integer; what : string; where : string := "") is
  begin
    log_result(result(got = expected, what & " got " & integer'image(got) & ", expected " &
                      integer'image(expected)), where);
  end procedure;

  procedure check_equal(got, expected : std_logic; what : string; where : string := "") is
  begin
    log_result(result(got = expected, what & " got " & std_logic'image(got) & ", expected " &
                      std_logic'image(expected)), where);
  end procedure;

  procedure check_equal(got, expected : string; what : string; where : string := "") is
  begin
    log_result(result(got = expected, what & " got """ & got & """, expected """ & expected & """"), where);
  end procedure;

  procedure check(cond : boolean; what : string; where : string := "") is
  begin
    log_result(result(cond, what), where);
  end procedure;

  impure function checks_run return natural is
  begin
    return counter.run;
  end function;

  impure function checks_failed return natural is
  begin
    return counter.failed;
  end function;

  procedure test_runner_cleanup is
  begin
    report "checks run " & integer'image(counter.run) & ", failed " & integer'image(counter.failed);
    if counter.failed > 0 then
      std.env.finish(1);
    else
      std.env.finish(0);
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity mac_unit is
  generic (WIDTH : positive := 8);
  port (
    a, b : in signed(WIDTH - 1 downto 0);
    acc_in : in signed(2 * WIDTH - 1 downto 0);
    acc_out : out signed(2 * WIDTH - 1 downto 0);
    sat : out std_logic
  );
end entity;

architecture rtl of mac_unit is
  constant MAXV : signed(2 * WIDTH - 1 downto 0) := '0' & (2 * WIDTH - 2 downto 0 => '1');
begin
  process (a, b, acc_in)
    variable wide : signed(2 * WIDTH downto 0);
  begin
    wide := resize(a * b, 2 * WIDTH + 1) + resize(acc_in, 2 * WIDTH + 1);
    if wide > resize(MAXV, 2 * WIDTH + 1) then
      acc_out <= MAXV;
      sat <= '1';
    elsif wide < resize(not MAXV, 2 * WIDTH + 1) then
      acc_out <= not MAXV;
      sat <= '1';
    else
      acc_out <= wide(2 * WIDTH - 1 downto 0);
      sat <= '0';
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.check_pkg.all;

entity mac_checker is
  generic (WIDTH : positive; LANE : natural);
  port (a, b : in signed(WIDTH - 1 downto 0); go : in boolean);
end entity;

architecture bench of mac_checker is
  signal acc_in, acc_out : signed(2 * WIDTH - 1 downto 0) := (others => '0');
  signal sat : std_logic;
begin
  dut : entity work.mac_unit generic map (WIDTH => WIDTH) port map (a, b, acc_in, acc_out, sat);

  checker : process
    variable expect : integer;
  begin
    wait until go;
    acc_in <= to_signed(100 * LANE, 2 * WIDTH);
    wait for 1 ns;
    expect := to_integer(a) * to_integer(b) + 100 * LANE;
    check_equal(acc_out, to_signed(expect, 2 * WIDTH), "lane " & integer'image(LANE) & " mac", checker'path_name);
    if LANE = 2 then
      -- this lane's reference wrongly expects saturation
      check_equal(sat, '1', acc_out'instance_name, checker'path_name);
    else
      check_equal(sat, '0', acc_out'instance_name);
    end if;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.check_pkg.all;

entity tb is
end entity;

architecture test of tb is
  type vec_array is array (natural range <>) of signed(7 downto 0);
  constant AS : vec_array(0 to 2) := (to_signed(12, 8), to_signed(-7, 8), to_signed(127, 8));
  constant BS : vec_array(0 to 2) := (to_signed(3, 8), to_signed(9, 8), to_signed(127, 8));
  signal go : boolean := false;
  signal word : std_logic_vector(11 downto 0) := x"a5c";
begin
  lanes : for i in AS'range generate
    signal a, b : signed(7 downto 0);
  begin
    a <= AS(i);
    b <= BS(i);
    chk : entity work.mac_checker generic map (WIDTH => 8, LANE => i) port map (a, b, go);
  end generate;

  main : process
    variable u : unsigned(7 downto 0);
  begin
    u := to_unsigned(200, 8);
    check_equal(u + 100, to_unsigned(44, 8), "unsigned wrap");
    check_equal(u / 3, to_unsigned(66, 8), "unsigned divide", main'path_name);
    check_equal(signed'(x"f0") + signed'(x"05"), to_signed(-11, 8), "signed add");
    check_equal(word(7 downto 0), x"5c", "slice", word'path_name);
    check_equal(word(3 downto 0), "1101", "low nibble", word'instance_name);
    check_equal(word(11 downto 8) & "00", "101000", "concatenation");
    check_equal(to_integer(unsigned(word)), 16#a5c#, "integer");
    check_equal(to_hstring(word), "A5C", "hex text");
    check_equal(tb'path_name, ":tb:", "own path");
    check_equal(main'instance_name, ":tb(test):main:", "own instance name");
    check(word(0) = '0' and word(2) = '1', "bits");
    go <= true;
    wait for 5 ns;
    check_equal(checks_failed, 2, "failures so far");
    test_runner_cleanup;
    wait;
  end process;
end architecture;
