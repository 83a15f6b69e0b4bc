library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.log_pkg.all;

entity rom is
  generic (NAME : string; WORDS : positive; LAST : boolean := false);
  port (
    clk  : in  std_ulogic;
    addr : in  natural range 0 to WORDS - 1;
    data : out natural
  );
end entity rom;

architecture rtl of rom is
  constant SIZE : natural := trace_image(NAME, WORDS, LAST);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      data <= addr * SIZE;
      if NAME = "boot" then
        log(NAME & " read " & integer'image(addr) & " at " & to_string(now));
      end if;
    end if;
  end process;
end architecture rtl;
