library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture rtl of tb is
  type light_t is (red, red_amber, green, amber);
  signal cur, nxt : light_t := red;
  signal timer : std_logic_vector(3 downto 0) := (others => '0');
  signal clk : std_logic := '0';
  signal lamps : std_logic_vector(2 downto 0);
  signal load : std_logic;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;

  state_reg : process (clk)
  begin
    if clk'event and clk = '1' then
      cur <= nxt;
      if load = '1' then
        timer <= (others => '0');
      else
        timer <= timer + 1;
      end if;
    end if;
  end process;

  next_logic : process (cur, timer)
  begin
    nxt <= cur;
    load <= '0';
    case cur is
      when red => if timer = 5 then nxt <= red_amber; load <= '1'; end if;
      when red_amber => if timer = 1 then nxt <= green; load <= '1'; end if;
      when green => if timer = 6 then nxt <= amber; load <= '1'; end if;
      when amber => if timer = 2 then nxt <= red; load <= '1'; end if;
    end case;
  end process;

  outputs : process (cur)
  begin
    case cur is
      when red => lamps <= "100";
      when red_amber => lamps <= "110";
      when green => lamps <= "001";
      when amber => lamps <= "010";
    end case;
  end process;

  watch : process (cur)
  begin
    report "state " & light_t'image(cur) & " lamps " & to_string(lamps) & " pos " & integer'image(light_t'pos(cur));
  end process;

  process
  begin
    wait for 400 ns;
    stop <= true;
    wait;
  end process;
end architecture;
