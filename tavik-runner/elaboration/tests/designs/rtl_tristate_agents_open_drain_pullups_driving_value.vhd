library ieee;
use ieee.std_logic_1164.all;

entity bus_agent is
  generic (ID : natural);
  port (
    sel  : in    natural;
    data : in    std_logic_vector(7 downto 0);
    bus_io : inout std_logic_vector(7 downto 0));
end entity;

architecture rtl of bus_agent is
begin
  bus_io <= data when sel = ID else (others => 'Z');
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (N : positive := 4);
end entity;

architecture sim of tb is
  type data_array is array (natural range <>) of std_logic_vector(7 downto 0);
  signal datas  : data_array(0 to N - 1);
  signal sel    : natural := 99;
  signal shared_bus : std_logic_vector(7 downto 0);
  signal od_line : std_logic;           -- open drain, pulled up
  signal pulls  : std_logic_vector(0 to N - 1) := (others => 'Z');
  signal weak   : std_logic := 'Z';

begin
  gen : for i in 0 to N - 1 generate
    datas(i) <= std_logic_vector(to_unsigned(16 * i + 5, 8));
    agent : entity work.bus_agent
      generic map (ID => i)
      port map (sel => sel, data => datas(i), bus_io => shared_bus);
    od_line <= '0' when pulls(i) = '1' else 'Z';
  end generate;
  shared_bus <= (others => 'H');
  od_line <= 'H';
  weak <= 'L';

  process
  begin
    wait for 1 ns;
    report "idle bus " & to_string(shared_bus) & " od " & std_logic'image(od_line)
      & " to_x01 " & std_logic'image(to_x01(od_line));
    for i in 0 to N - 1 loop
      sel <= i;
      wait for 1 ns;
      report "agent " & integer'image(i) & " bus " & to_hstring(to_x01(shared_bus));
      assert to_integer(unsigned(to_x01(shared_bus))) = 16 * i + 5
        report "wrong bus value" severity error;
    end loop;
    pulls(1) <= '1';
    wait for 1 ns;
    report "od pulled low: " & std_logic'image(od_line);
    pulls(2) <= '1';
    pulls(1) <= '0';
    wait for 1 ns;
    report "od still low: " & std_logic'image(od_line);
    pulls <= (others => '0');
    wait for 1 ns;
    report "od released: " & std_logic'image(od_line);
    wait;
  end process;

  process
    procedure drive_and_show(signal s : inout std_logic; v : std_logic; tag : string) is
    begin
      s <= v;
      wait for 0 ns;
      report tag & " driving=" & boolean'image(s'driving)
        & " driving_value=" & std_logic'image(s'driving_value)
        & " resolved=" & std_logic'image(s);
    end procedure;
  begin
    wait for 20 ns;
    drive_and_show(weak, 'Z', "z");
    drive_and_show(weak, 'H', "h");
    drive_and_show(weak, '1', "one");
    drive_and_show(weak, '0', "zero");
    report "done";
    wait;
  end process;
end architecture;
