-- A vending-style state machine with an enumerated state type, driven by
-- command words that the bench writes to a file and reads back, turning
-- each word into an enumeration with 'value and printing states with
-- 'image, 'pos, 'val and 'rightof.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end tb;

architecture behav of tb is
  type command is (nop, coin, push, refund, service);
  type state_t is (idle, paid, vending, returning, maintenance);
  signal clk : std_logic := '0';
  signal cmd : command := nop;
  signal state : state_t := idle;
  signal vended : natural := 0;
  signal running : boolean := true;
begin
  clk <= not clk after 10 ns when running else '0';

  fsm : process
  begin
    wait until clk'event and clk = '1';
    case state is
      when idle =>
        if cmd = coin then
          state <= paid;
        elsif cmd = service then
          state <= maintenance;
        end if;
      when paid =>
        if cmd = push then
          state <= vending;
        elsif cmd = refund then
          state <= returning;
        end if;
      when vending =>
        vended <= vended + 1;
        state <= idle;
      when returning =>
        state <= idle;
      when maintenance =>
        if cmd = service then
          state <= idle;
        end if;
    end case;
  end process;

  stim : process
    file script : text;
    variable l : line;
    variable word : string(1 to 12);
    variable len : natural;
    variable c : command;
    constant words : string := "coin push nop coin refund nop service nop SERVICE coin Push nop";
  begin
    file_open(script, "commands.txt", write_mode);
    write(l, words);
    writeline(script, l);
    file_close(script);

    file_open(script, "commands.txt", read_mode);
    readline(script, l);
    while l'length > 0 loop
      len := 0;
      word := (others => ' ');
      while l'length > 0 and l(l'left) = ' ' loop
        read(l, word(1));
      end loop;
      while l'length > 0 and l(l'left) /= ' ' loop
        len := len + 1;
        read(l, word(len));
      end loop;
      exit when len = 0;
      c := command'value(word(1 to len));
      wait until clk'event and clk = '0';
      cmd <= c;
      wait until clk'event and clk = '1';
      wait for 1 ns;
      report word(1 to len) & " (" & integer'image(command'pos(c)) & ") -> " & state_t'image(state);
    end loop;
    file_close(script);
    report "vended " & integer'image(vended) & ", last state " & state_t'image(state)
      & ", state after idle " & state_t'image(state_t'rightof(idle))
      & ", state 4 " & state_t'image(state_t'val(4))
      & ", last command " & command'image(command'high);
    running <= false;
    wait;
  end process;
end behav;
