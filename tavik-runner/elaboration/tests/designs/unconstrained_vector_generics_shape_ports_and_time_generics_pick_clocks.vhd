library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package sys_pkg is
  type mode_t is (FAST, SLOW, OFF);
  constant DEFAULT_PERIOD : time := 10 ns;
  function period_of(m : mode_t; base : time) return time;
end package;
package body sys_pkg is
  function period_of(m : mode_t; base : time) return time is
  begin
    case m is
      when FAST => return base;
      when SLOW => return base * 3;
      when OFF => return 0 ns;
    end case;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sys_pkg.all;
entity shreg is
  generic (INIT : std_logic_vector; NAME : string := "reg");
  port (clk : in std_logic; din : in std_logic; q : out std_logic_vector(INIT'range));
end entity;
architecture rtl of shreg is
  signal r : std_logic_vector(INIT'range) := INIT;
begin
  q <= r;
  process (clk) begin
    if rising_edge(clk) then
      if INIT'ascending then r <= din & r(r'left to r'right - 1);
      else r <= r(r'left - 1 downto r'right) & din; end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sys_pkg.all;
entity clocked_unit is
  generic (MODE : mode_t := FAST; BASE : time := DEFAULT_PERIOD; INIT : std_logic_vector := x"81"; NAME : string);
  port (done : in boolean; q : out std_logic_vector(INIT'range); edges : out natural);
end entity;
architecture beh of clocked_unit is
  constant PERIOD : time := period_of(MODE, BASE);
  signal clk : std_logic := '0';
  signal n : natural := 0;
begin
  gen_clk : if PERIOD > 0 ns generate
    clk <= not clk after PERIOD / 2 when not done;
  end generate;
  n <= n + 1 when rising_edge(clk);
  edges <= n;
  r : entity work.shreg generic map (INIT => INIT, NAME => NAME & ".r") port map (clk, q(q'left), q);
  process
  begin
    report NAME & " mode " & mode_t'image(MODE) & " period " & time'image(PERIOD) & " width " & integer'image(INIT'length)
      & " init " & to_hstring(INIT);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sys_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal done : boolean := false;
  signal q1 : std_logic_vector(7 downto 0);
  signal q2 : std_logic_vector(0 to 11);
  signal q3 : std_logic_vector(3 downto 0);
  signal e1, e2, e3 : natural;
begin
  u1 : entity work.clocked_unit generic map (NAME => "u1") port map (done, q1, e1);
  u2 : entity work.clocked_unit generic map (MODE => SLOW, BASE => 4 ns, INIT => "100000000011", NAME => "u2") port map (done, q2, e2);
  u3 : entity work.clocked_unit generic map (OFF, INIT => "1010", NAME => "u3") port map (done => done, q => q3, edges => e3);
  process
  begin
    wait for 500 ns;
    done <= true;
    report "q1 " & to_string(q1) & " e1 " & integer'image(e1) & " q2 " & to_string(q2) & " e2 " & integer'image(e2)
      & " q3 " & to_string(q3) & " e3 " & integer'image(e3);
    wait;
  end process;
end architecture;
