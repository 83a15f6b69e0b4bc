-- An asynchronous SRAM model with byte lanes whose contents an impure function loads from a
-- readmemh-style text file (address markers, comments, blank lines) with TEXTIO hread; the file is
-- written at elaboration by a generator package, and a test bench reads, writes and dumps the memory.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package image_gen is
  constant IMAGE_NAME : string := "sram_image.hex";
  impure function write_image(name : string) return boolean;
  constant IMAGE_WRITTEN : boolean;
end package;

package body image_gen is
  impure function write_image(name : string) return boolean is
    file f : text open write_mode is name;
    variable l : line;
  begin
    write(l, string'("// boot image"));
    writeline(f, l);
    for i in 0 to 5 loop
      hwrite(l, std_logic_vector(to_unsigned(16#1000# + i * 16#111#, 16)));
      write(l, ' ');
      writeline(f, l);
    end loop;
    writeline(f, l);
    write(l, string'("@0020   # jump table"));
    writeline(f, l);
    write(l, string'("BEEF CAFE  F00D"));
    writeline(f, l);
    write(l, string'("@3e"));
    writeline(f, l);
    write(l, string'("7FFF 8000"));
    writeline(f, l);
    return true;
  end function;

  constant IMAGE_WRITTEN : boolean := write_image(IMAGE_NAME);
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity sram is
  generic (ADDR_BITS : positive := 6; INIT_FILE : string := "");
  port (
    addr : in std_logic_vector(ADDR_BITS - 1 downto 0);
    data : inout std_logic_vector(15 downto 0);
    ce_n, oe_n, we_n : in std_logic;
    lb_n, ub_n : in std_logic);
end entity;

architecture behav of sram is
  type mem_t is array (0 to 2 ** ADDR_BITS - 1) of std_logic_vector(15 downto 0);

  impure function load(name : string) return mem_t is
    file f : text;
    variable status : file_open_status;
    variable l : line;
    variable m : mem_t := (others => (others => 'U'));
    variable word : std_logic_vector(15 downto 0);
    variable a : natural := 0;
    variable good : boolean;
    variable c : character;
    variable words : natural := 0;
    variable line_no : natural := 0;
  begin
    if name = "" then
      return m;
    end if;
    file_open(status, f, name, read_mode);
    if status /= open_ok then
      report "cannot open " & name & ": " & file_open_status'image(status) severity warning;
      return m;
    end if;
    while not endfile(f) loop
      readline(f, l);
      line_no := line_no + 1;
      loop
        -- Skip blanks.
        while l'length > 0 and (l(l'left) = ' ' or l(l'left) = HT) loop
          read(l, c);
        end loop;
        exit when l'length = 0;
        exit when l(l'left) = '#' or (l'length >= 2 and l(l'left to l'left + 1) = "//");
        if l(l'left) = '@' then
          read(l, c);
          a := 0;
          while l'length > 0 and l(l'left) /= ' ' loop
            read(l, c);
            case c is
              when '0' to '9' => a := a * 16 + character'pos(c) - character'pos('0');
              when 'a' to 'f' => a := a * 16 + character'pos(c) - character'pos('a') + 10;
              when 'A' to 'F' => a := a * 16 + character'pos(c) - character'pos('A') + 10;
              when others => report "bad address digit " & c severity error;
            end case;
          end loop;
        else
          hread(l, word, good);
          if not good then
            report name & ":" & integer'image(line_no) & ": bad word" severity error;
            exit;
          end if;
          m(a) := word;
          a := a + 1;
          words := words + 1;
        end if;
      end loop;
    end loop;
    file_close(f);
    report "loaded " & integer'image(words) & " words from " & name & " (" & integer'image(line_no)
      & " lines)";
    return m;
  end function;

  signal mem : mem_t := load(INIT_FILE);
begin
  read_port : process (all)
    variable word : std_logic_vector(15 downto 0);
  begin
    if ce_n = '0' and oe_n = '0' and we_n = '1' then
      word := mem(to_integer(unsigned(addr)));
      data <= (others => 'Z');
      if lb_n = '0' then
        data(7 downto 0) <= word(7 downto 0) after 3 ns;
      end if;
      if ub_n = '0' then
        data(15 downto 8) <= word(15 downto 8) after 3 ns;
      end if;
    else
      data <= (others => 'Z') after 1 ns;
    end if;
  end process;

  write_port : process (we_n)
  begin
    if rising_edge(we_n) and ce_n = '0' then
      if lb_n = '0' then
        mem(to_integer(unsigned(addr)))(7 downto 0) <= data(7 downto 0);
      end if;
      if ub_n = '0' then
        mem(to_integer(unsigned(addr)))(15 downto 8) <= data(15 downto 8);
      end if;
      assert data'stable(5 ns) report "data not stable before the end of the write pulse" severity warning;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.image_gen.all;

entity tb is
end entity;

architecture sim of tb is
  signal addr : std_logic_vector(5 downto 0) := (others => '0');
  signal data : std_logic_vector(15 downto 0);
  signal ce_n, oe_n, we_n, lb_n, ub_n : std_logic := '1';
begin
  ram : entity work.sram
    generic map (ADDR_BITS => 6, INIT_FILE => IMAGE_NAME)
    port map (addr, data, ce_n, oe_n, we_n, lb_n, ub_n);

  test : process
    variable l : line;
    variable word : std_logic_vector(15 downto 0);

    procedure read_word(a : natural; result : out std_logic_vector(15 downto 0)) is
    begin
      addr <= std_logic_vector(to_unsigned(a, addr'length));
      data <= (others => 'Z');
      ce_n <= '0';
      oe_n <= '0';
      lb_n <= '0';
      ub_n <= '0';
      wait for 10 ns;
      result := data;
      oe_n <= '1';
      ce_n <= '1';
      wait for 5 ns;
    end procedure;

    procedure write_word(a : natural; value : std_logic_vector(15 downto 0); lanes : std_logic_vector(1 downto 0)) is
    begin
      addr <= std_logic_vector(to_unsigned(a, addr'length));
      ce_n <= '0';
      (ub_n, lb_n) <= not lanes;
      wait for 2 ns;
      we_n <= '0';
      data <= value;
      wait for 8 ns;
      we_n <= '1';
      wait for 1 ns;
      data <= (others => 'Z');
      ce_n <= '1';
      wait for 4 ns;
    end procedure;
  begin
    assert IMAGE_WRITTEN;
    write(l, string'("addr  data   at"));
    writeline(output, l);
    for a in 0 to 7 loop
      read_word(a, word);
      hwrite(l, std_logic_vector(to_unsigned(a, 8)));
      write(l, string'("    "));
      hwrite(l, word);
      write(l, now, right, 10, ns);
      writeline(output, l);
    end loop;
    for a in 16#20# to 16#23# loop
      read_word(a, word);
      report "word " & to_hstring(to_unsigned(a, 8)) & " = " & to_hstring(word);
    end loop;
    read_word(16#3E#, word);
    report "word 3E = " & to_hstring(word) & " signed " & integer'image(to_integer(signed(word)));
    read_word(16#3F#, word);
    report "word 3F = " & to_hstring(word) & " signed " & integer'image(to_integer(signed(word)));
    write_word(16#21#, x"1234", "11");
    write_word(16#22#, x"5678", "01");
    write_word(16#23#, x"9ABC", "10");
    for a in 16#21# to 16#23# loop
      read_word(a, word);
      report "after write " & to_hstring(to_unsigned(a, 8)) & " = " & to_hstring(word) & " = " & to_string(word);
    end loop;
    -- Only the low lane: the high byte floats.
    addr <= std_logic_vector(to_unsigned(1, 6));
    ce_n <= '0';
    oe_n <= '0';
    lb_n <= '0';
    ub_n <= '1';
    wait for 10 ns;
    report "low lane only: " & to_string(data) & " hex " & to_hstring(data);
    ce_n <= '1';
    wait for 10 ns;
    report "bus released: " & to_hstring(data) & " last change " & time'image(data'last_event);
    wait;
  end process;
end architecture;
