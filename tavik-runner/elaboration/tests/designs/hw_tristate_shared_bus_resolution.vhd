-- Several bus agents sharing an inout data bus with tri-state drivers, a weak pull-up and a bus keeper
-- model; contention shows as 'X' through std_logic resolution.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity bus_agent is
  generic (ID : natural);
  port (clk : in std_logic; grant : in std_logic_vector(3 downto 0); force_drive : in boolean;
        bus_io : inout std_logic_vector(7 downto 0); seen : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of bus_agent is
  signal value : unsigned(7 downto 0) := to_unsigned(16#10# * (ID + 1) + ID, 8);
begin
  bus_io <= std_logic_vector(value) when grant(ID) = '1' or force_drive else (others => 'Z');
  process (clk) begin
    if rising_edge(clk) then
      seen <= bus_io;
      if grant(ID) = '1' then
        value <= value + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  type seen_t is array (0 to 3) of std_logic_vector(7 downto 0);
  signal clk : std_logic := '0';
  signal grant : std_logic_vector(3 downto 0) := "0000";
  signal force2 : boolean := false;
  signal data_bus : std_logic_vector(7 downto 0);
  signal seen : seen_t;
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;
  data_bus <= (others => 'H');
  agents : for i in 0 to 3 generate
    a : entity work.bus_agent generic map (ID => i)
      port map (clk => clk, grant => grant, force_drive => force2 and i = 2, bus_io => data_bus, seen => seen(i));
  end generate;

  process
    procedure step(g : std_logic_vector(3 downto 0); what : string) is
    begin
      grant <= g;
      wait until rising_edge(clk);
      wait for 1 ns;
      report what & ": bus " & to_string(data_bus) & " x01 " & to_string(to_x01(data_bus))
        & " agent 3 saw " & to_string(seen(3));
    end procedure;
  begin
    step("0000", "idle");
    step("0001", "agent 0");
    step("0010", "agent 1");
    step("0100", "agent 2");
    step("1000", "agent 3");
    step("0011", "contention 0+1");
    force2 <= true;
    step("0000", "forced 2");
    force2 <= false;
    step("0000", "released");
    finished <= true;
    wait;
  end process;
end architecture;
