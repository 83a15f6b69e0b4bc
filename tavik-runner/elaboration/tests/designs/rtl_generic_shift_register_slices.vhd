-- Shift registers whose slice bounds come from generics and from the attributes of ports sized by their
-- actuals: instances of one design entity with different generics, null slices, both directions, whole
-- signals on either side of a slice, integer and real elements, all checked against a model.
library ieee;
use ieee.std_logic_1164.all;

entity tapped_shifter is
  generic (WIDTH : positive; TAP : natural);
  port (
    clk : in std_logic;
    d : in std_logic_vector;
    q : out std_logic_vector;
    tap_out : out std_logic_vector(TAP downto 0));
end entity;

architecture rtl of tapped_shifter is
  -- Sized by the generic, shifted by the width of the input port.
  signal stages : std_logic_vector(WIDTH - 1 downto 0) := (others => '0');
  signal taps : std_ulogic_vector(0 to TAP) := (others => '0');
begin
  process (clk) begin
    if rising_edge(clk) then
      stages(d'length - 1 downto 0) <= d;
      stages(stages'high downto d'length) <= stages(stages'high - d'length downto 0);
      -- Null for TAP = 0.
      taps(1 to TAP) <= taps(0 to TAP - 1);
      taps(0) <= stages(stages'high);
    end if;
  end process;
  q <= stages;
  tap_out <= std_logic_vector(taps);
end architecture;

entity counters is
  generic (LEN : positive);
  port (tick : in bit; total : out integer);
end entity;

architecture rtl of counters is
  type int_vector is array (natural range <>) of integer;
  type real_vector is array (natural range <>) of real;
  signal ints : int_vector(1 to LEN) := (others => 0);
  signal reals : real_vector(LEN downto 1) := (others => 0.0);
  signal count : integer := 0;
begin
  process (tick) begin
    if tick = '1' then
      count <= count + 1;
      ints(1) <= count;
      ints(2 to LEN) <= ints(1 to LEN - 1);
      reals(1) <= real(count) * 0.5;
      reals(LEN downto 2) <= reals(LEN - 1 downto 1);
    end if;
  end process;
  process (ints, reals)
    variable sum : integer;
  begin
    sum := 0;
    for i in ints'range loop
      sum := sum + ints(i) + integer(reals(i) * 2.0);
    end loop;
    total <= sum;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
  generic (CYCLES : positive := 40);
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal tick : bit := '0';
  signal d2 : std_logic_vector(1 downto 0) := "00";
  signal d3 : std_logic_vector(2 downto 0) := "000";
  signal q8 : std_logic_vector(7 downto 0);
  signal q9 : std_logic_vector(8 downto 0);
  signal q5 : std_logic_vector(4 downto 0);
  signal t8 : std_logic_vector(3 downto 0);
  signal t9 : std_logic_vector(0 downto 0);
  signal t5 : std_logic_vector(6 downto 0);
  signal total3, total7 : integer;
  -- The whole register copied from a slice of generic bounds, and a slice filled from a whole signal.
  signal window : std_logic_vector(5 downto 0);
  signal wide : std_logic_vector(11 downto 0) := (others => '0');
begin
  s8 : entity work.tapped_shifter generic map (WIDTH => 8, TAP => 3) port map (clk, d2, q8, t8);
  s9 : entity work.tapped_shifter generic map (WIDTH => 9, TAP => 0) port map (clk, d3, q9, t9);
  s5 : entity work.tapped_shifter generic map (WIDTH => 5, TAP => 6) port map (clk, d2, q5, t5);
  c3 : entity work.counters generic map (LEN => 3) port map (tick, total3);
  c7 : entity work.counters generic map (LEN => 7) port map (tick, total7);

  copies : block
    constant LO : natural := 2;
  begin
    process (clk) begin
      if rising_edge(clk) then
        window <= q9(LO + window'length - 1 downto LO);
        wide(wide'high downto wide'high - q5'length + 1) <= q5;
        wide(wide'high - q5'length downto 0) <= wide(wide'high downto q5'length);
      end if;
    end process;
  end block;

  stimulus : process
    variable m8 : std_logic_vector(7 downto 0) := (others => '0');
    variable m9 : std_logic_vector(8 downto 0) := (others => '0');
    variable m5 : std_logic_vector(4 downto 0) := (others => '0');
    variable mt8 : std_logic_vector(0 to 3) := (others => '0');
    variable mt9 : std_logic_vector(0 to 0) := (others => '0');
    variable mt5 : std_logic_vector(0 to 6) := (others => '0');
    variable mwin : std_logic_vector(5 downto 0) := (others => 'U');
    variable mwide : std_logic_vector(11 downto 0) := (others => '0');
    variable lfsr : std_logic_vector(4 downto 0) := "10011";
    variable h3, h7 : integer := 0;
    variable errors : natural := 0;

    -- The sum the counters give after n ticks: LEN of the last counts, twice.
    function model_total(n, len : natural) return integer is
      variable sum : integer := 0;
    begin
      for i in 0 to len - 1 loop
        if n - 1 - i >= 0 then
          sum := sum + 2 * (n - 1 - i);
        end if;
      end loop;
      return sum;
    end function;
  begin
    for cycle in 1 to CYCLES loop
      lfsr := lfsr(3 downto 0) & (lfsr(4) xor lfsr(2));
      d2 <= lfsr(1 downto 0);
      d3 <= lfsr(4 downto 2);
      wait for 1 ns;
      clk <= '1';
      tick <= '1';
      -- The model, from the values before the edge.
      mwin := m9(7 downto 2);
      mwide := m5 & mwide(11 downto 5);
      mt8 := m8(7) & mt8(0 to 2);
      mt9(0) := m9(8);
      mt5 := m5(4) & mt5(0 to 5);
      m8 := m8(5 downto 0) & lfsr(1 downto 0);
      m9 := m9(5 downto 0) & lfsr(4 downto 2);
      m5 := m5(2 downto 0) & lfsr(1 downto 0);
      wait for 1 ns;
      if q8 /= m8 or q9 /= m9 or q5 /= m5 then
        report "registers differ at cycle " & integer'image(cycle) severity error;
        errors := errors + 1;
      end if;
      if t8 /= mt8 or t9 /= mt9 or t5 /= mt5 then
        report "taps differ at cycle " & integer'image(cycle) & ": " & to_string(t5) & " " & to_string(mt5)
          severity error;
        errors := errors + 1;
      end if;
      if window /= mwin or wide /= mwide then
        report "copies differ at cycle " & integer'image(cycle) & ": " & to_string(wide) & " " &
          to_string(mwide) severity error;
        errors := errors + 1;
      end if;
      if total3 /= model_total(cycle, 3) or total7 /= model_total(cycle, 7) then
        report "totals differ at cycle " & integer'image(cycle) & ": " & integer'image(total3) & " " &
          integer'image(total7) severity error;
        errors := errors + 1;
      end if;
      clk <= '0';
      tick <= '0';
      wait for 3 ns;
    end loop;
    report "q8 " & to_string(q8) & " q9 " & to_string(q9) & " q5 " & to_string(q5) & " t5 " & to_string(t5) &
      " wide " & to_string(wide) & " totals " & integer'image(total3) & " " & integer'image(total7);
    report "errors " & integer'image(errors);
    wait;
  end process;
end architecture;
