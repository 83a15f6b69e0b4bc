library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
entity tb is end tb;
architecture beh of tb is
  signal clk : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) := (others => '0');
  signal strobe : std_logic := '0';
  signal got : std_logic_vector(7 downto 0);
  signal fin : boolean := false;
  procedure tick(signal c : in std_logic; n : in natural) is
  begin
    for i in 1 to n loop
      wait until c'event and c = '1';
    end loop;
  end procedure;
  procedure send(signal c : in std_logic; signal d : out std_logic_vector; signal s : out std_logic; v : in integer) is
  begin
    d <= conv_std_logic_vector(v, d'length);
    s <= '1';
    tick(c, 1);
    s <= '0';
    d <= (d'range => 'Z');
  end procedure;
begin
  clk <= not clk after 5 ns when not fin;
  rx : process (clk)
  begin
    if clk'event and clk = '1' then
      if strobe = '1' then got <= data; end if;
    end if;
  end process;
  mon : process (got)
  begin
    if now > 0 ns then report "got " & integer'image(conv_integer(got)) & " at " & time'image(now); end if;
  end process;
  stim : process
  begin
    tick(clk, 2);
    send(clk, data, strobe, 17);
    send(clk, data, strobe, 200);
    tick(clk, 3);
    send(clk, data, strobe, 255);
    tick(clk, 1);
    report "data=" & to_string(data);
    fin <= true;
    wait;
  end process;
end beh;
