library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package check_pkg is
  type checker_t is protected
    procedure check_equal(got, exp : integer; msg : string := ""; level : severity_level := error);
    procedure check_equal(got, exp : std_logic_vector; msg : string := "");
    procedure check_equal(got, exp : unsigned; msg : string := "");
    procedure check_equal(got, exp : boolean; msg : string := "");
    procedure check(cond : boolean; msg : string := "check");
    impure function passed return natural;
    impure function failed return natural;
  end protected;
  shared variable checker : checker_t;
  function fmt(s : string; a : string := ""; b : string := "") return string;
end package;
package body check_pkg is
  function fmt(s : string; a : string := ""; b : string := "") return string is
    variable res : string(1 to s'length + a'length + b'length);
    variable n : natural := 0;
    variable which : natural := 0;
  begin
    for i in s'range loop
      if s(i) = '%' then
        if which = 0 then res(n + 1 to n + a'length) := a; n := n + a'length;
        else res(n + 1 to n + b'length) := b; n := n + b'length; end if;
        which := which + 1;
      else
        n := n + 1; res(n) := s(i);
      end if;
    end loop;
    return res(1 to n);
  end function;
  type checker_t is protected body
    variable n_pass, n_fail : natural := 0;
    procedure result(ok : boolean; msg : string; level : severity_level := error) is
    begin
      if ok then n_pass := n_pass + 1;
      else n_fail := n_fail + 1; report msg severity level; end if;
    end procedure;
    procedure check_equal(got, exp : integer; msg : string := ""; level : severity_level := error) is
    begin
      result(got = exp, fmt("int %: got %", msg, integer'image(got)), level);
    end procedure;
    procedure check_equal(got, exp : std_logic_vector; msg : string := "") is
    begin
      result(got = exp, fmt("slv %: got %", msg, to_string(got)));
    end procedure;
    procedure check_equal(got, exp : unsigned; msg : string := "") is
    begin
      result(got = exp, fmt("uns %: got %", msg, to_hstring(got)));
    end procedure;
    procedure check_equal(got, exp : boolean; msg : string := "") is
    begin
      result(got = exp, fmt("bool %: got %", msg, boolean'image(got)));
    end procedure;
    procedure check(cond : boolean; msg : string := "check") is
    begin
      result(cond, msg);
    end procedure;
    impure function passed return natural is begin return n_pass; end function;
    impure function failed return natural is begin return n_fail; end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package uart_pkg is
  type uart_if_t is record
    tx : std_logic;
    busy : std_logic;
  end record;
  procedure uart_send(signal line_o : out std_logic; data : std_logic_vector(7 downto 0); bit_time : time);
  procedure uart_recv(signal line_i : in std_logic; variable data : out std_logic_vector(7 downto 0); bit_time : time);
end package;
package body uart_pkg is
  procedure uart_send(signal line_o : out std_logic; data : std_logic_vector(7 downto 0); bit_time : time) is
  begin
    line_o <= '0';
    wait for bit_time;
    for i in data'reverse_range loop
      line_o <= data(i);
      wait for bit_time;
    end loop;
    line_o <= '1';
    wait for bit_time;
  end procedure;
  procedure uart_recv(signal line_i : in std_logic; variable data : out std_logic_vector(7 downto 0); bit_time : time) is
  begin
    wait until falling_edge(line_i);
    wait for bit_time * 1.5;
    for i in 0 to 7 loop
      data(i) := line_i;
      wait for bit_time;
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.check_pkg.all;
use work.uart_pkg.all;
entity tb is
  generic (BAUD : positive := 1_000_000);
end entity;
architecture sim of tb is
  constant BIT_TIME : time := 1 sec / BAUD;
  signal line : std_logic := '1';
  type byte_list is array (natural range <>) of std_logic_vector(7 downto 0);
  constant MSGS : byte_list := (x"55", x"A3", x"0F");
  signal received : natural := 0;
begin
  tx: process
  begin
    wait for BIT_TIME;
    for i in MSGS'range loop
      uart_send(line, MSGS(i), BIT_TIME);
    end loop;
    wait;
  end process;
  rx: process
    variable d : std_logic_vector(7 downto 0);
  begin
    for i in MSGS'range loop
      uart_recv(line, d, BIT_TIME);
      checker.check_equal(d, MSGS(i), "byte " & integer'image(i));
      checker.check_equal(unsigned(d), unsigned(MSGS(i)) + (i / 2), "as unsigned");
      received <= received + 1;
    end loop;
    checker.check_equal(received, 2, level => warning);
    checker.check_equal(now > 20 us, true, msg => "time");
    checker.check(BIT_TIME = 1 us);
    report fmt("passed % failed %", integer'image(checker.passed), integer'image(checker.failed)) & " at " & to_string(now, us);
    wait;
  end process;
end architecture;
