library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package bus_pkg is
  type slot_t is record
    req  : std_logic;
    addr : std_logic_vector(3 downto 0);
    prio : unsigned(1 downto 0);
  end record;
  type slot_array is array (natural range <>) of slot_t;
  constant SLOT_IDLE : slot_t := (req => 'Z', addr => "ZZZZ", prio => "ZZ");
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal slots : slot_array(0 to 3) := (others => SLOT_IDLE);
  signal grant : integer := -1;
  signal done : boolean := false;
begin
  -- every master drives its own slot element by element
  masters : for m in 0 to 3 generate
    process
    begin
      slots(m).req <= '0';
      slots(m).addr <= (others => '0');
      slots(m).prio <= to_unsigned(m mod 4, 2);
      wait for (m + 1) * 3 ns;
      slots(m).req <= '1';
      slots(m).addr <= std_logic_vector(to_unsigned(m * 3 + 1, 4));
      report "master " & integer'image(m) & " driving req " & std_logic'image(slots(m).req'driving_value);
      wait until grant = m;
      slots(m).req <= '0';
      wait;
    end process;
  end generate;

  -- a shared pull-down on every address bit 3, and a conflicting driver on slot 2's address bit 0
  pulls : for m in 0 to 3 generate
    slots(m).addr(3) <= 'L';
  end generate;
  slots(2).addr(0) <= '1' after 20 ns;

  arbiter : process
    variable best : integer;
  begin
    loop
      wait for 5 ns;
      best := -1;
      for i in slots'range loop
        if slots(i).req = '1' then
          if best < 0 or slots(i).prio > slots(best).prio then best := i; end if;
        end if;
      end loop;
      report "t=" & time'image(now) & " reqs " & std_logic'image(slots(0).req) & std_logic'image(slots(1).req) &
        std_logic'image(slots(2).req) & std_logic'image(slots(3).req) & " best " & integer'image(best);
      if best >= 0 then
        grant <= best;
        report "grant " & integer'image(best) & " addr " & to_string(slots(best).addr) &
          " prio " & to_string(slots(best).prio);
      end if;
      exit when now >= 40 ns;
    end loop;
    report "slot2 addr at end " & to_string(slots(2).addr);
    done <= true;
    wait;
  end process;
end architecture;
