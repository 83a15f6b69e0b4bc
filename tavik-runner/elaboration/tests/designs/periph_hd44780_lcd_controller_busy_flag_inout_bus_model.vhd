-- A character LCD controller for an HD44780-style module on an 8-bit bidirectional data bus: the
-- controller writes the init sequence and a text, polling the busy flag by reading the bus between
-- commands; a behavioural display model drives the bus only while read is selected and enable is high,
-- stays busy for a time after each command, and keeps its display RAM. The bench checks both lines.
package lcd_pkg is
  type ddram_t is array (0 to 127) of character;
  function text(d : ddram_t; first, count : natural) return string;
end package;

package body lcd_pkg is
  function text(d : ddram_t; first, count : natural) return string is
    variable s : string(1 to count);
  begin
    for i in s'range loop
      s(i) := d(first + i - 1);
    end loop;
    return s;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lcd_pkg.all;

entity lcd_model is
  port (rs, rw, e : in std_logic; db : inout std_logic_vector(7 downto 0); shown : out ddram_t);
end entity;

architecture behaviour of lcd_model is
  signal ddram      : ddram_t := (others => ' ');
  signal busy_until : time := 0 ns;
  signal address    : natural range 0 to 127 := 0;
begin
  shown <= ddram;
  -- the busy flag and the address counter, sampled when enable rises with read selected
  db <= '0' & std_logic_vector(to_unsigned(address, 7)) when rw = '1' and rs = '0' and e = '1'
                                                          and now >= busy_until else
        '1' & std_logic_vector(to_unsigned(address, 7)) when rw = '1' and rs = '0' and e = '1' else
        (others => 'Z');

  process (e)
    variable value : natural;
  begin
    if falling_edge(e) and rw = '0' then
      assert now >= busy_until report "write while busy at " & time'image(now) severity error;
      value := to_integer(unsigned(db));
      if rs = '1' then
        ddram(address) <= character'val(value);
        address <= (address + 1) mod 128;
        busy_until <= now + 43 us;
      elsif value >= 16#80# then
        address <= value - 16#80#;
        busy_until <= now + 37 us;
      elsif value = 16#01# then
        ddram <= (others => ' ');
        address <= 0;
        busy_until <= now + 1520 us;
      else
        busy_until <= now + 37 us;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity lcd_controller is
  generic (LINE1, LINE2 : string);
  port (clk : in std_logic; rs, rw, e : out std_logic; db : inout std_logic_vector(7 downto 0);
        done : out boolean := false; polls : out natural := 0);
end entity;

architecture sequential of lcd_controller is
begin
  process
    variable poll_count : natural := 0;

    procedure strobe is
    begin
      wait until rising_edge(clk);
      e <= '1';
      wait until rising_edge(clk);
      wait until rising_edge(clk);
      e <= '0';
      wait until rising_edge(clk);
    end procedure;

    procedure wait_ready is
      variable status : std_logic_vector(7 downto 0);
    begin
      db <= (others => 'Z');
      rs <= '0';
      rw <= '1';
      loop
        wait until rising_edge(clk);
        e <= '1';
        wait until rising_edge(clk);
        wait until rising_edge(clk);
        status := db;
        e <= '0';
        poll_count := poll_count + 1;
        exit when status(7) = '0';
        for k in 1 to 10 loop
          wait until rising_edge(clk);
        end loop;
      end loop;
      wait until rising_edge(clk);
      rw <= '0';
    end procedure;

    procedure send(is_data : std_logic; value : natural) is
    begin
      wait_ready;
      rs <= is_data;
      db <= std_logic_vector(to_unsigned(value, 8));
      strobe;
      db <= (others => 'Z');
    end procedure;
  begin
    rs <= '0'; rw <= '0'; e <= '0'; db <= (others => 'Z');
    wait for 15 ms;
    for k in 1 to 3 loop
      rs <= '0';
      db <= x"38";
      strobe;
      wait for 5 ms;
    end loop;
    send('0', 16#38#);  -- 8 bits, 2 lines
    send('0', 16#0C#);  -- display on
    send('0', 16#01#);  -- clear
    send('0', 16#06#);  -- entry mode: increment
    for i in LINE1'range loop
      send('1', character'pos(LINE1(i)));
    end loop;
    send('0', 16#C0#);  -- second line
    for i in LINE2'range loop
      send('1', character'pos(LINE2(i)));
    end loop;
    polls <= poll_count;
    done <= true;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use std.env.all;
use work.lcd_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant TOP    : string := "Hello, LCD demo";
  constant BOTTOM : string := "line 2: 42 C";
  signal clk        : std_logic := '0';
  signal rs, rw, e  : std_logic;
  signal db         : std_logic_vector(7 downto 0);
  signal done       : boolean;
  signal polls      : natural;
  signal ddram      : ddram_t;
begin
  clk <= not clk after 500 ns when not done;
  db <= (others => 'H');

  ctrl : entity work.lcd_controller generic map (LINE1 => TOP, LINE2 => BOTTOM)
    port map (clk => clk, rs => rs, rw => rw, e => e, db => db, done => done, polls => polls);
  lcd : entity work.lcd_model port map (rs => rs, rw => rw, e => e, db => db, shown => ddram);

  check : process
    variable errors : natural := 0;
  begin
    wait until done;
    report "line 1: [" & text(ddram, 0, 16) & "]";
    report "line 2: [" & text(ddram, 64, 16) & "]";
    if text(ddram, 0, TOP'length) /= TOP then
      errors := errors + 1;
    end if;
    if text(ddram, 64, BOTTOM'length) /= BOTTOM then
      errors := errors + 1;
    end if;
    report integer'image(polls) & " busy polls, finished at " & to_string(now, us) & ", "
      & integer'image(errors) & " errors";
    finish;
  end process;
end architecture;
