-- Bidirectional pad model: tri-state buffers on an inout pin with a pull-up, two devices sharing a bus
library ieee;
use ieee.std_logic_1164.all;

entity IOBUF is
  generic (DRIVE : integer := 12; SLEW : string := "SLOW");
  port (O : out std_logic; IO : inout std_logic; I : in std_logic; T : in std_logic);
end IOBUF;

architecture behav of IOBUF is
  function delay_of(s : string) return time is
  begin
    if s = "FAST" then return 1 ns; else return 3 ns; end if;
  end function;
  constant T_PD : time := delay_of(SLEW);
begin
  IO <= I after T_PD when T = '0' else 'Z' after T_PD;
  O <= to_x01(IO) after 1 ns;
end behav;

library ieee;
use ieee.std_logic_1164.all;

entity PULLUP is
  port (O : out std_logic);
end PULLUP;

architecture behav of PULLUP is
begin
  O <= 'H';
end behav;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end tb;

architecture test of tb is
  signal sda : std_logic;
  signal a_in, b_in : std_logic;
  signal a_out, b_out : std_logic := '1';
  signal a_t, b_t : std_logic := '1';
begin
  pu : entity work.PULLUP port map (O => sda);
  pa : entity work.IOBUF generic map (SLEW => "FAST") port map (a_in, sda, a_out, a_t);
  pb : entity work.IOBUF generic map (DRIVE => 4) port map (O => b_in, IO => sda, I => b_out, T => b_t);

  process
    procedure show(tag : string) is
    begin
      report tag & ": sda=" & std_logic'image(sda) & " a_in=" & std_logic'image(a_in)
        & " b_in=" & std_logic'image(b_in);
    end procedure;
  begin
    wait for 10 ns;
    show("released");
    a_out <= '0'; a_t <= '0';
    wait for 10 ns;
    show("a pulls low");
    a_t <= '1'; b_out <= '0'; b_t <= '0';
    wait for 2 ns;
    show("handover");
    wait for 8 ns;
    show("b pulls low");
    a_out <= '1'; a_t <= '0';
    wait for 10 ns;
    show("contention");
    b_t <= '1';
    wait for 10 ns;
    show("a drives high");
    a_t <= '1';
    wait for 10 ns;
    show("idle");
    wait;
  end process;
end test;
