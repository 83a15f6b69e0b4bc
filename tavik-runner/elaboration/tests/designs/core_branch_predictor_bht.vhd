library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity bht is
  generic (INDEX_BITS : positive := 3);
  port (clk : in std_ulogic;
        lookup_pc : in unsigned(15 downto 0); predict_taken : out std_ulogic;
        update : in std_ulogic; update_pc : in unsigned(15 downto 0); taken : in std_ulogic);
end entity;

architecture rtl of bht is
  subtype counter_t is unsigned(1 downto 0);
  type table_t is array (0 to 2 ** INDEX_BITS - 1) of counter_t;
  signal table : table_t := (others => "01");   -- weakly not taken
  alias lookup_index : unsigned(INDEX_BITS - 1 downto 0) is lookup_pc(INDEX_BITS + 1 downto 2);
  alias update_index : unsigned(INDEX_BITS - 1 downto 0) is update_pc(INDEX_BITS + 1 downto 2);

  function saturate(c : counter_t; up : std_ulogic) return counter_t is
  begin
    if up = '1' then
      return maximum(c, c + 1);   -- stays at 3
    elsif c = 0 then
      return c;
    else
      return c - 1;
    end if;
  end function;
begin
  predict_taken <= table(to_integer(lookup_index))(1);
  process (clk)
  begin
    if rising_edge(clk) and update = '1' then
      table(to_integer(update_index)) <= saturate(table(to_integer(update_index)), taken);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, predict, update, taken : std_ulogic := '0';
  signal lpc, upc : unsigned(15 downto 0) := (others => '0');
  signal stop : boolean := false;
  type event_t is record
    pc : natural;
    taken : std_ulogic;
  end record;
  type trace_t is array (natural range <>) of event_t;
  -- a loop branch at 0x40 taken 5 times then falling through, twice; a never-taken branch at 0x24
  constant trace : trace_t := ((16#40#, '1'), (16#24#, '0'), (16#40#, '1'), (16#40#, '1'), (16#24#, '0'),
                               (16#40#, '1'), (16#40#, '1'), (16#40#, '0'), (16#40#, '1'), (16#40#, '1'),
                               (16#24#, '0'), (16#40#, '1'), (16#40#, '0'), (16#60#, '1'));
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.bht generic map (INDEX_BITS => 3)
    port map (clk => clk, lookup_pc => lpc, predict_taken => predict, update => update, update_pc => upc,
              taken => taken);
  process
    variable hits : natural := 0;
    variable s : string(1 to trace'length);
  begin
    for i in trace'range loop
      wait until falling_edge(clk);
      lpc <= to_unsigned(trace(i).pc, 16);
      wait for 1 ns;
      if predict = trace(i).taken then
        hits := hits + 1;
        s(i + 1) := '+';
      else
        s(i + 1) := '-';
      end if;
      upc <= lpc;
      taken <= trace(i).taken;
      update <= '1';
      wait until rising_edge(clk);
      update <= '0';
    end loop;
    report "predictions " & s & " hits " & integer'image(hits) & " of " & integer'image(trace'length);
    stop <= true;
    wait;
  end process;
end architecture;
