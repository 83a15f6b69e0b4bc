library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package rand_pkg is
  type rand_t is protected
    procedure seed(s1, s2 : positive);
    impure function rand_real return real;
    impure function rand_int(lo, hi : integer) return integer;
    impure function rand_slv(len : positive) return std_logic_vector;
    impure function rand_bool return boolean;
  end protected;
end package;

package body rand_pkg is
  type rand_t is protected body
    variable sd1 : positive := 1;
    variable sd2 : positive := 1;
    procedure seed(s1, s2 : positive) is begin sd1 := s1; sd2 := s2; end procedure;
    impure function rand_real return real is
      variable r : real;
    begin
      uniform(sd1, sd2, r);
      return r;
    end function;
    impure function rand_int(lo, hi : integer) return integer is
      variable r : real;
    begin
      uniform(sd1, sd2, r);
      return lo + integer(floor(r * real(hi - lo + 1)));
    end function;
    impure function rand_slv(len : positive) return std_logic_vector is
      variable v : std_logic_vector(len - 1 downto 0);
      variable r : real;
    begin
      for i in v'range loop
        uniform(sd1, sd2, r);
        v(i) := '1' when r > 0.5 else '0';
      end loop;
      return v;
    end function;
    impure function rand_bool return boolean is begin return rand_real < 0.5; end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.rand_pkg.all;

entity tb is end entity;
architecture sim of tb is
  shared variable rng : rand_t;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal a, b : unsigned(7 downto 0) := (others => '0');
  signal sum : unsigned(8 downto 0);
  signal stop_clk : boolean := false;
  type hist_t is array (0 to 7) of natural;
begin
  clk <= not clk after 4 ns when not stop_clk else '0';
  rst <= '0' after 10 ns;

  adder : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then sum <= (others => '0');
      else sum <= resize(a, 9) + b;
      end if;
    end if;
  end process;

  stim : process
    variable hist : hist_t := (others => 0);
    variable k : integer;
    variable acc : real := 0.0;
    variable s1 : positive := 42;
    variable s2 : positive := 1337;
    variable r : real;
    variable errors : natural := 0;
    variable ea, eb : unsigned(7 downto 0);
  begin
    for i in 1 to 5 loop
      uniform(s1, s2, r);
      report "raw " & integer'image(i) & ": " & real'image(r) & " seeds " & integer'image(s1) & "," & integer'image(s2);
    end loop;
    rng.seed(7, 99);
    for i in 1 to 400 loop
      k := rng.rand_int(0, 7);
      hist(k) := hist(k) + 1;
      acc := acc + rng.rand_real;
    end loop;
    for i in hist'range loop
      report "bin " & integer'image(i) & " = " & integer'image(hist(i));
    end loop;
    report "mean*1000 = " & integer'image(integer(acc / 400.0 * 1000.0));
    report "slv " & to_string(rng.rand_slv(12)) & " bool " & boolean'image(rng.rand_bool);
    wait until rst = '0';
    for i in 1 to 50 loop
      ea := to_unsigned(rng.rand_int(0, 255), 8);
      eb := to_unsigned(rng.rand_int(0, 255), 8);
      a <= ea; b <= eb;
      wait until rising_edge(clk);
      wait until falling_edge(clk);
      if sum /= resize(ea, 9) + eb then errors := errors + 1; end if;
    end loop;
    report "adder errors " & integer'image(errors) & " last sum " & to_string(sum) & " at " & time'image(now);
    stop_clk <= true;
    wait;
  end process;
end architecture;
