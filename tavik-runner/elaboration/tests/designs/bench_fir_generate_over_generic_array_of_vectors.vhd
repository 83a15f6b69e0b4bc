-- generate loops over arrays of arrays; per-instance slices of record arrays
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package p is
  type slv_array is array (natural range <>) of std_logic_vector;
  type stage_t is record
    coef : signed;
    acc  : signed;
  end record;
  type stage_array is array (natural range <>) of stage_t;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;
entity mac is
  generic (COEF : signed);
  port (clk : in std_logic; x : in signed; acc_in : in signed; acc_out : out signed);
end entity;
architecture rtl of mac is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      acc_out <= resize(acc_in + x * COEF, acc_out'length);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;
entity fir is
  generic (TAPS : slv_array);
  port (clk : in std_logic; x : in signed; y : out signed);
end entity;
architecture rtl of fir is
  signal chain : slv_array(0 to TAPS'length)(y'range) := (others => (others => '0'));
  signal st : stage_array(TAPS'range)(coef(TAPS'element'range), acc(y'range));
begin
  gen : for i in TAPS'range generate
    constant C : signed(TAPS(i)'range) := signed(TAPS(i));
    signal a_out, a_in : signed(y'range);
  begin
    m : entity work.mac generic map (COEF => C)
      port map (clk => clk, x => x, acc_in => a_in, acc_out => a_out);
    a_in <= signed(chain(i - TAPS'low));
    chain(i - TAPS'low + 1) <= std_logic_vector(a_out);
    st(i).coef <= C;
    st(i).acc <= a_out;
  end generate;
  y <= signed(chain(TAPS'length));
  process
  begin
    wait for 1 ns;
    report "fir taps=" & integer'image(TAPS'length) & " st'left=" & integer'image(st'left) & " coef(st'left)=" & to_string(st(st'left).coef);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal x : signed(7 downto 0) := (others => '0');
  signal y : signed(15 downto 0);
  signal run : boolean := true;
begin
  clk <= not clk after 5 ns when run;
  dut : entity work.fir generic map (TAPS => (2 => "0001", 3 => "0010", 4 => "1111"))
    port map (clk => clk, x => x, y => y);
  process
  begin
    wait until falling_edge(clk);
    x <= to_signed(10, 8);
    wait until falling_edge(clk);
    x <= to_signed(-3, 8);
    wait until falling_edge(clk);
    x <= to_signed(0, 8);
    for i in 1 to 5 loop
      wait until falling_edge(clk);
      report "y=" & integer'image(to_integer(y));
    end loop;
    run <= false;
    wait;
  end process;
end architecture;
