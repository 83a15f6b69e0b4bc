library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cplx_pkg is
  type cplx is record
    re, im : integer;
  end record;
  function "+"(a, b : cplx) return cplx;
  function "*"(a, b : cplx) return cplx;
  function "="(a, b : cplx) return boolean;
  function to_string(c : cplx) return string;
  type and_table_t is array (std_ulogic, std_ulogic) of std_ulogic;
  constant my_and : and_table_t := (
    --  U    X    0    1    Z    W    L    H    -
    ('U', 'U', '0', 'U', 'U', 'U', '0', 'U', 'U'),
    ('U', 'X', '0', 'X', 'X', 'X', '0', 'X', 'X'),
    ('0', '0', '0', '0', '0', '0', '0', '0', '0'),
    ('U', 'X', '0', '1', 'X', 'X', '0', '1', 'X'),
    ('U', 'X', '0', 'X', 'X', 'X', '0', 'X', 'X'),
    ('U', 'X', '0', 'X', 'X', 'X', '0', 'X', 'X'),
    ('0', '0', '0', '0', '0', '0', '0', '0', '0'),
    ('U', 'X', '0', '1', 'X', 'X', '0', '1', 'X'),
    ('U', 'X', '0', 'X', 'X', 'X', '0', 'X', 'X'));
end package;

package body cplx_pkg is
  function "+"(a, b : cplx) return cplx is
  begin
    return (a.re + b.re, a.im + b.im);
  end function;
  function "*"(a, b : cplx) return cplx is
  begin
    return (re => a.re * b.re - a.im * b.im, im => a.re * b.im + a.im * b.re);
  end function;
  function "="(a, b : cplx) return boolean is
  begin
    return a.re = b.re and a.im = b.im;
  end function;
  function to_string(c : cplx) return string is
  begin
    if c.im < 0 then
      return integer'image(c.re) & integer'image(c.im) & "i";
    end if;
    return integer'image(c.re) & "+" & integer'image(c.im) & "i";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cplx_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  subtype word is std_logic_vector(15 downto 0);
  type regfile_t is array (0 to 3) of word;
  signal rf : regfile_t := (others => (others => '0'));
  signal acc : cplx := (0, 0);
  signal clk : std_logic := '0';
  alias add_c is "+" [cplx, cplx return cplx];
  type count_by_level is array (std_ulogic) of natural;
  constant ERR_LIMIT : natural := 3;
begin
  clk <= not clk after 2 ns when now < 40 ns;

  process (clk)
  begin
    if rising_edge(clk) then
      acc <= add_c(acc * (0, 1), (1, 1));
    end if;
  end process;

  process
    variable counts : count_by_level := (others => 0);
    variable x : std_ulogic;
    variable n : natural;
  begin
    for a in std_ulogic loop
      for b in std_ulogic loop
        x := my_and(a, b);
        assert x = (a and b) report "table mismatch " & std_ulogic'image(a) & std_ulogic'image(b) severity error;
        counts(x) := counts(x) + 1;
      end loop;
    end loop;
    for l in counts'range loop
      if counts(l) > 0 then
        report "level " & std_ulogic'image(l) & " count " & integer'image(counts(l));
      end if;
    end loop;
    rf(1)(3 downto 0) <= x"A";
    rf(2) <= x"1234";
    rf(3)(15) <= '1';
    wait for 0 ns;
    rf(2)(7 downto 4) <= rf(1)(3 downto 0);
    wait for 0 ns;
    for i in rf'range loop
      report "rf(" & integer'image(i) & ")=" & to_hstring(rf(i));
    end loop;
    wait until rising_edge(clk) for 100 ns;
    report "woke at " & time'image(now);
    wait until clk = 'X' for 10 ns;
    report "timeout at " & time'image(now) & " acc " & to_string(acc) & " eq " & boolean'image(acc = (acc.re, acc.im));
    wait for 40 ns;
    report "final acc " & to_string(acc);
    n := ERR_LIMIT;
    n := n - 4;
    report "unreachable";
    wait;
  end process;
end architecture;
