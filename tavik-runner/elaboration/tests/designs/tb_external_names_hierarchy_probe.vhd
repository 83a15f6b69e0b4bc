-- A white-box bench that probes a DUT's hierarchy through external names: signals in for-generate
-- elements, a shared protected counter called through an external variable name, a relative
-- path from a nested block, an alias of an element of an external name and a concurrent
-- assertion over an internal signal.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package stats_pkg is
  type stats_t is protected
    procedure bump;
    impure function value return natural;
  end protected stats_t;
end package stats_pkg;

package body stats_pkg is
  type stats_t is protected body
    variable n : natural := 0;
    procedure bump is
    begin
      n := n + 1;
    end procedure;
    impure function value return natural is
    begin
      return n;
    end function;
  end protected body stats_t;
end package body stats_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stats_pkg.all;

entity pipeline is
  generic (STAGES : positive := 3);
  port (clk : in std_logic; din : in unsigned(7 downto 0); dout : out unsigned(7 downto 0));
end entity pipeline;

architecture rtl of pipeline is
  type stage_array is array (0 to STAGES) of unsigned(7 downto 0);
  signal pipe : stage_array := (others => (others => '0'));
  shared variable beats : stats_t;
begin
  pipe(0) <= din;
  stage : for i in 1 to STAGES generate
    signal reg : unsigned(7 downto 0) := (others => '0');
  begin
    process (clk)
    begin
      if rising_edge(clk) then
        reg <= pipe(i - 1) + i;
        if i = STAGES then
          beats.bump;
        end if;
      end if;
    end process;
    pipe(i) <= reg;
  end generate;
  dout <= pipe(STAGES);
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stats_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk  : std_logic := '0';
  signal din  : unsigned(7 downto 0) := x"00";
  signal dout : unsigned(7 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.pipeline generic map (STAGES => 3) port map (clk, din, dout);

  assert <<signal .tb.dut.stage(3).reg : unsigned(7 downto 0)>> /= x"FF"
    report "stage 3 saturated at " & time'image(now) severity warning;

  probe : block
    alias first_stage is <<signal ^.dut.stage(1).reg : unsigned(7 downto 0)>>;
    alias out_high is <<signal ^.dut.dout : unsigned(7 downto 0)>>(7 downto 4);
  begin
    process
      alias beats is <<variable .tb.dut.beats : stats_t>>;
      alias mid is <<signal .tb.dut.stage(2).reg : unsigned(7 downto 0)>>;
    begin
      for i in 1 to 6 loop
        din <= to_unsigned(40 * i + 8, 8);
        wait until rising_edge(clk);
        wait for 1 ns;
        report "cycle " & integer'image(i) & ": stage1 " & to_string(to_integer(first_stage)) & " stage2 "
          & to_string(to_integer(mid)) & " out " & to_string(to_integer(dout)) & " out high "
          & to_hstring(out_high) & " beats " & integer'image(beats.value);
      end loop;
      stop <= true;
      wait;
    end process;
  end block probe;
end architecture sim;
