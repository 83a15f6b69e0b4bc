-- Parsing of command lines held in LINE variables rather than files: sread of words with their length,
-- hread, oread and bread of std_logic_vectors, read of reals, times, booleans and characters with good
-- flags, swrite, hwrite and owrite to build the replies, 'value of enumerations, and deallocate of the
-- lines; each command drives a register that a second process watches.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type cmd_t is (poke, peek, delay, scale, flag, quit);
  type script_t is array (natural range <>) of line;
  signal reg : std_logic_vector(11 downto 0) := (others => '0');
  signal changes : natural := 0;

  function is_cmd(w : string) return boolean is
  begin
    for c in cmd_t loop
      if cmd_t'image(c) = w then
        return true;
      end if;
    end loop;
    return false;
  end function;
begin
  changes <= changes + 1 when reg'event;

  process
    variable script : script_t(0 to 9);
    variable l, reply : line;
    variable word : string(1 to 8);
    variable len : natural;
    variable cmd : cmd_t;
    variable v12 : std_logic_vector(11 downto 0);
    variable t : time;
    variable r : real;
    variable b1, b2, good : boolean;
    variable c : character;
    variable acc : real := 1.0;
  begin
    script(0) := new string'("poke   h ABC");
    script(1) := new string'("peek");
    script(2) := new string'("poke o 7070");
    script(3) := new string'("delay 2500 ps");
    script(4) := new string'("scale 1.25e1 x");
    script(5) := new string'("flag TRUE  False");
    script(6) := new string'("poke b 0000_1111_0110");
    script(7) := new string'("bogus 1");
    script(8) := new string'("poke h 12G");
    script(9) := new string'("quit now");
    for i in script'range loop
      l := script(i);
      sread(l, word, len);
      swrite(reply, integer'image(i) & ":" & word(1 to len) & ": ");
      if not is_cmd(word(1 to len)) then
        swrite(reply, "unknown command, rest """ & l.all & """");
      else
        cmd := cmd_t'value(word(1 to len));
        case cmd is
          when poke =>
            sread(l, word, len);
            c := word(1);
            case c is
              when 'h' => hread(l, v12, good);
              when 'o' => oread(l, v12, good);
              when others => bread(l, v12, good);
            end case;
            if good then
              reg <= v12;
              wait for 1 ns;
              swrite(reply, "reg=");
              hwrite(reply, reg);
              swrite(reply, " octal ");
              owrite(reply, reg);
            else
              swrite(reply, "bad value");
            end if;
          when peek =>
            write(reply, reg, right, 14);
          when delay =>
            read(l, t, good);
            wait for t;
            swrite(reply, "now " & time'image(now) & " good " & boolean'image(good));
          when scale =>
            read(l, r, good);
            acc := acc * r;
            write(reply, acc, right, 10, 3);
            read(l, r, good);
            swrite(reply, " second real good " & boolean'image(good));
          when flag =>
            read(l, b1, good);
            read(l, b2);
            write(reply, b1);
            write(reply, ' ');
            write(reply, b2, left, 7);
            write(reply, '|');
          when quit =>
            sread(l, word, len);
            swrite(reply, "bye " & word(1 to len) & " after " & integer'image(changes) & " changes");
        end case;
      end if;
      writeline(output, reply);
      -- the reads replace the line, so the script entry no longer designates it
      deallocate(l);
      assert l = null;
      script(i) := null;
    end loop;
    wait;
  end process;
end architecture;
