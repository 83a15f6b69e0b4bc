-- A harness that picks its DUT configuration with if-generate alternatives (elsif and else branches
-- with labels), and a checker that peeks at the DUT's internal state and counters through external names.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity accumulator is
  generic (width : positive; saturate : boolean);
  port (clk, rst : in std_ulogic; din : in unsigned(width - 1 downto 0); dout : out unsigned(width - 1 downto 0));
end entity;

architecture rtl of accumulator is
  type state_t is (idle, running, clipped);
  signal state : state_t := idle;
  signal acc : unsigned(width downto 0) := (others => '0');
  signal adds : natural := 0;
begin
  process (clk)
    variable next_acc : unsigned(width downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        acc <= (others => '0');
        state <= idle;
        adds <= 0;
      else
        next_acc := ('0' & acc(width - 1 downto 0)) + din;
        adds <= adds + 1;
        if saturate and next_acc(width) = '1' then
          acc <= '0' & (width - 1 downto 0 => '1');
          state <= clipped;
        else
          acc <= '0' & next_acc(width - 1 downto 0);
          state <= running when state /= clipped else clipped;
        end if;
      end if;
    end if;
  end process;
  dout <= acc(width - 1 downto 0);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (mode : natural := 1);
end entity;

architecture bench of tb is
  constant width : positive := 6;
  signal clk, rst : std_ulogic := '0';
  signal din, dout : unsigned(width - 1 downto 0) := (others => '0');
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  dut_select : if wrap_dut : mode = 0 generate
    dut : entity work.accumulator generic map (width => width, saturate => false)
      port map (clk, rst, din, dout);
  elsif sat_dut : mode = 1 generate
    constant note : string := "saturating";
  begin
    dut : entity work.accumulator generic map (width => width, saturate => true)
      port map (clk => clk, rst => rst, din => din, dout => dout);
  else passthrough : generate
    dout <= din;
  end generate;

  stim : process
    alias acc is <<signal .tb.dut_select.dut.acc : unsigned(width downto 0)>>;
    alias adds is <<signal .tb.dut_select.dut.adds : natural>>;
    variable model : natural := 0;
    variable errors : natural := 0;
    constant steps : integer_vector := (7, 13, 20, 1, 0, 30, 5, 63);
  begin
    rst <= '1';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    rst <= '0';
    for i in steps'range loop
      din <= to_unsigned(steps(i), width);
      wait until rising_edge(clk);
      wait for 1 ns;
      model := model + steps(i);
      if mode = 1 then
        model := minimum(model, 2 ** width - 1);
      else
        model := model mod 2 ** width;
      end if;
      if to_integer(dout) /= model or acc(width) /= '0' then
        errors := errors + 1;
        report "step " & integer'image(i) & ": dout " & to_string(to_integer(dout)) & " model " &
          integer'image(model) severity error;
      end if;
    end loop;
    report "mode " & integer'image(mode) & ": " & integer'image(errors) & " errors, internal adds " &
      integer'image(adds) & ", acc " & to_string(acc) & ", dout " & to_hstring(dout);
    done <= true;
    wait;
  end process;

  -- A second peek from a generate branch of the checker side.
  peek : if mode = 1 generate
    process
      alias note is <<constant .tb.dut_select.note : string>>;
      alias adds is <<signal .tb.dut_select.dut.adds : natural>>;
    begin
      wait until adds = 5;
      report "branch note: " & note & ", five additions at " & time'image(now);
      wait;
    end process;
  end generate;
end architecture;
