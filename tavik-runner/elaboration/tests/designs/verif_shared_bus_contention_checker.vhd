library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal bus_data : std_logic_vector(7 downto 0) := (others => 'Z');
  signal bus_owner : std_logic_vector(1 downto 0) := "ZZ";
  signal contention_count : natural := 0;

  procedure drive(signal d : out std_logic_vector(7 downto 0); signal own : out std_logic_vector(1 downto 0);
                  id : natural; value : natural; hold : time) is
  begin
    d <= std_logic_vector(to_unsigned(value, 8));
    own <= (others => 'Z');
    own(id) <= '1';
    wait for hold;
    d <= (others => 'Z');
    own <= (others => 'Z');
  end procedure;

  function has_x(v : std_logic_vector) return boolean is
  begin
    for i in v'range loop
      if v(i) = 'X' then return true; end if;
    end loop;
    return false;
  end function;
begin
  master0 : process
  begin
    bus_data <= (others => 'Z');
    bus_owner <= "ZZ";
    wait for 10 ns;
    drive(bus_data, bus_owner, 0, 16#3C#, 10 ns);
    wait for 20 ns;
    drive(bus_data, bus_owner, 0, 16#0F#, 20 ns);
    wait;
  end process;

  master1 : process
  begin
    bus_data <= (others => 'Z');
    bus_owner <= "ZZ";
    wait for 25 ns;
    drive(bus_data, bus_owner, 1, 16#C3#, 10 ns);
    wait for 10 ns;
    drive(bus_data, bus_owner, 1, 16#F0#, 10 ns);
    wait;
  end process;

  -- weak pull-down keeps an idle bus at L
  bus_data <= (others => 'L');

  checker : process (bus_data, bus_owner)
  begin
    if has_x(bus_data) then
      report "contention at " & time'image(now) & ": data " & to_string(bus_data) & " owners " & to_string(bus_owner) severity error;
      contention_count <= contention_count + 1;
    elsif is_x(to_x01(bus_data)) then
      report "bus floating " & to_string(bus_data) & " owners " & to_string(bus_owner);
    else
      report "bus " & to_string(bus_data) & " owners " & to_string(bus_owner) & " value " & integer'image(to_integer(unsigned(to_x01(bus_data))));
    end if;
  end process;

  final : process
  begin
    wait for 100 ns;
    report "contention events " & integer'image(contention_count);
    wait;
  end process;
end architecture;
