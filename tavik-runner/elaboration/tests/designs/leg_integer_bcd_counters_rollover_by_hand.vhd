library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture rtl of tb is
  signal clk : std_logic := '0';
  signal ones : integer range 0 to 9 := 0;
  signal tens : integer range 0 to 5 := 0;
  signal minutes : integer range 0 to 255 := 0;
  signal running : boolean := true;
begin
  clk <= not clk after 1 ns when running;

  process (clk)
  begin
    if clk'event and clk = '1' then
      if ones = 9 then
        ones <= 0;
        if tens = 5 then
          tens <= 0;
          if minutes = 255 then
            minutes <= 0;
          else
            minutes <= minutes + 1;
          end if;
        else
          tens <= tens + 1;
        end if;
      else
        ones <= ones + 1;
      end if;
    end if;
  end process;

  process (minutes)
  begin
    report "minutes " & integer'image(minutes) & " at " & time'image(now);
  end process;

  process
  begin
    wait for 250 ns;
    report "time " & integer'image(minutes) & ":" & integer'image(tens) & integer'image(ones);
    running <= false;
    wait;
  end process;
end architecture;
