library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
entity tb is end tb;
architecture beh of tb is
  signal cnt : std_logic_vector(3 downto 0) := "0000";
begin
  process
  begin
    for i in 0 to 12 loop
      if cnt = "1010" then report "eq slv at " & integer'image(i); end if;
      if cnt = 5 then report "eq int at " & integer'image(i); end if;
      if cnt >= "1011" then report "ge at " & integer'image(i); end if;
      if cnt /= 0 and cnt < 3 then report "small " & integer'image(conv_integer(cnt)); end if;
      cnt <= cnt + '1';
      wait for 1 ns;
    end loop;
    report "shl " & to_string(shl(cnt, "01")) & " shr " & to_string(shr(cnt, "10"));
    report "plus " & to_string(+cnt);
    wait;
  end process;
end beh;
