-- A memory model library in the style of open-source verification kits: a protected sparse memory of
-- pages allocated on first write (arrays of access types), byte enables, default and uninitialised reads,
-- loading and dumping hexadecimal files through textio, and a memory-mapped bus model that uses it.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package memory_pkg is
  constant PAGE_BITS : positive := 4;
  constant PAGE_SIZE : positive := 2 ** PAGE_BITS;
  constant PAGE_COUNT : positive := 64;
  subtype word_t is std_logic_vector(31 downto 0);
  subtype address_t is natural range 0 to PAGE_SIZE * PAGE_COUNT - 1;
  type read_policy_t is (return_x, return_zero, return_address);

  type memory_t is protected
    procedure set_name (name : string);
    procedure set_read_policy (new_policy : read_policy_t);
    procedure write (address : address_t; data : word_t);
    procedure write (address : address_t; data : word_t; byte_enable : std_logic_vector(3 downto 0));
    impure function read (address : address_t) return word_t;
    impure function is_written (address : address_t) return boolean;
    impure function pages_used return natural;
    impure function words_written return natural;
    procedure load (file_name : string; base : address_t := 0);
    procedure dump (file_name : string; first : address_t := 0; last : address_t := address_t'high);
    procedure clear;
  end protected;

  function to_word (value : natural) return word_t;
  function hex (w : std_logic_vector) return string;
end package;

package body memory_pkg is
  function to_word (value : natural) return word_t is
  begin
    return std_logic_vector(to_unsigned(value, word_t'length));
  end function;

  function hex (w : std_logic_vector) return string is
  begin
    return to_hstring(w);
  end function;

  type memory_t is protected body
    type page_t is array (0 to PAGE_SIZE - 1) of word_t;
    type page_ptr_t is access page_t;
    type written_t is array (0 to PAGE_SIZE - 1) of boolean;
    type written_ptr_t is access written_t;
    type pages_t is array (0 to PAGE_COUNT - 1) of page_ptr_t;
    type marks_t is array (0 to PAGE_COUNT - 1) of written_ptr_t;
    variable pages : pages_t;
    variable marks : marks_t;
    variable name_text : line := new string'("memory");
    variable policy : read_policy_t := return_x;
    variable used : natural := 0;
    variable written : natural := 0;

    procedure set_name (name : string) is
    begin
      deallocate(name_text);
      name_text := new string'(name);
    end procedure;

    procedure set_read_policy (new_policy : read_policy_t) is
    begin
      policy := new_policy;
    end procedure;

    impure function page_of (address : address_t) return natural is
    begin
      return address / PAGE_SIZE;
    end function;

    impure function offset_of (address : address_t) return natural is
    begin
      return address mod PAGE_SIZE;
    end function;

    procedure ensure_page (page : natural) is
    begin
      if pages(page) = null then
        pages(page) := new page_t'(others => (others => 'U'));
        marks(page) := new written_t'(others => false);
        used := used + 1;
      end if;
    end procedure;

    procedure write (address : address_t; data : word_t) is
    begin
      write(address, data, "1111");
    end procedure;

    procedure write (address : address_t; data : word_t; byte_enable : std_logic_vector(3 downto 0)) is
      constant page : natural := page_of(address);
      constant offset : natural := offset_of(address);
      variable word : word_t;
    begin
      ensure_page(page);
      word := pages(page)(offset);
      for b in byte_enable'range loop
        if byte_enable(b) = '1' then
          word(8 * b + 7 downto 8 * b) := data(8 * b + 7 downto 8 * b);
        end if;
      end loop;
      pages(page)(offset) := word;
      if not marks(page)(offset) then
        marks(page)(offset) := true;
        written := written + 1;
      end if;
    end procedure;

    impure function read (address : address_t) return word_t is
      constant page : natural := page_of(address);
    begin
      if pages(page) = null or not marks(page).all(offset_of(address)) then
        case policy is
          when return_x => return (others => 'X');
          when return_zero => return (others => '0');
          when return_address => return to_word(address);
        end case;
      end if;
      return pages(page)(offset_of(address));
    end function;

    impure function is_written (address : address_t) return boolean is
    begin
      return marks(page_of(address)) /= null and marks(page_of(address))(offset_of(address));
    end function;

    impure function pages_used return natural is
    begin
      return used;
    end function;

    impure function words_written return natural is
    begin
      return written;
    end function;

    -- Lines of the form "@ADDR" (hexadecimal) move the load address, and may hold a word after it; other
    -- lines hold one hexadecimal word each; "#" starts a comment.
    procedure load (file_name : string; base : address_t := 0) is
      file f : text;
      variable status : file_open_status;
      variable l : line;
      variable address : natural := base;
      variable word : word_t;
      variable ok : boolean;
      variable c : character;
      variable at_address : std_logic_vector(15 downto 0);
    begin
      file_open(status, f, file_name, read_mode);
      if status /= open_ok then
        report name_text.all & ": cannot open " & file_name & ": " & file_open_status'image(status)
          severity error;
        return;
      end if;
      while not endfile(f) loop
        readline(f, l);
        next when l'length = 0;
        next when l(l'left) = '#';
        if l(l'left) = '@' then
          read(l, c);
          hread(l, at_address, ok);
          assert ok report name_text.all & ": bad address line" severity error;
          address := to_integer(unsigned(at_address));
          -- "@ADDR WORD", as dump writes it.
          if l'length > 0 then
            hread(l, word, ok);
            if ok then
              write(address, word);
              address := address + 1;
            end if;
          end if;
        else
          hread(l, word, ok);
          if ok then
            write(address, word);
            address := address + 1;
          else
            report name_text.all & ": bad data line" severity warning;
          end if;
        end if;
        deallocate(l);
      end loop;
      file_close(f);
    end procedure;

    procedure dump (file_name : string; first : address_t := 0; last : address_t := address_t'high) is
      file f : text open write_mode is file_name;
      variable l : line;
    begin
      write(l, string'("# ") & name_text.all);
      writeline(f, l);
      for address in first to last loop
        if is_written(address) then
          write(l, '@');
          hwrite(l, std_logic_vector(to_unsigned(address, 16)));
          write(l, ' ');
          hwrite(l, pages(page_of(address))(offset_of(address)));
          writeline(f, l);
        end if;
      end loop;
    end procedure;

    procedure clear is
    begin
      for p in pages'range loop
        deallocate(pages(p));
        deallocate(marks(p));
      end loop;
      used := 0;
      written := 0;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.memory_pkg.all;

-- A bus slave over a shared memory model: writes with byte enables, reads a cycle later.
entity memory_slave is
  generic (LATENCY : natural := 1);
  port (
    clk : in std_logic;
    sel, we : in std_logic;
    be : in std_logic_vector(3 downto 0);
    addr : in unsigned(9 downto 0);
    wdata : in std_logic_vector(31 downto 0);
    rdata : out std_logic_vector(31 downto 0);
    ready : out std_logic
  );
end entity;

architecture model of memory_slave is
  shared variable mem : memory_t;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      ready <= '0';
      if sel = '1' then
        if we = '1' then
          mem.write(to_integer(addr), wdata, be);
        else
          rdata <= mem.read(to_integer(addr));
        end if;
        ready <= '1';
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.memory_pkg.all;

entity tb is
end entity;

architecture test of tb is
  shared variable mem : memory_t;
  shared variable copy : memory_t;
  signal clk : std_logic := '0';
  signal sel, we : std_logic := '0';
  signal be : std_logic_vector(3 downto 0) := "1111";
  signal addr : unsigned(9 downto 0) := (others => '0');
  signal wdata, rdata : std_logic_vector(31 downto 0);
  signal ready : std_logic;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  slave : entity work.memory_slave port map (clk, sel, we, be, addr, wdata, rdata, ready);

  process
    file f : text;
    variable l : line;
    procedure bus_write (a : natural; d : word_t; enables : std_logic_vector(3 downto 0) := "1111") is
    begin
      sel <= '1';
      we <= '1';
      addr <= to_unsigned(a, addr'length);
      wdata <= d;
      be <= enables;
      wait until rising_edge(clk);
      sel <= '0';
    end procedure;
    procedure bus_read (a : natural; variable d : out word_t) is
    begin
      sel <= '1';
      we <= '0';
      addr <= to_unsigned(a, addr'length);
      wait until rising_edge(clk);
      sel <= '0';
      wait until rising_edge(clk);
      d := rdata;
    end procedure;
    variable w : word_t;
  begin
    mem.set_name("main");
    report "unwritten " & hex(mem.read(5)) & " pages " & integer'image(mem.pages_used);
    mem.write(5, x"DEADBEEF");
    mem.write(6, x"00000000");
    mem.write(6, x"12345678", byte_enable => "0101");
    mem.write(1000, to_word(1000));
    report "read " & hex(mem.read(5)) & " " & hex(mem.read(6)) & " " & hex(mem.read(1000));
    report "pages " & integer'image(mem.pages_used) & " words " & integer'image(mem.words_written)
      & " written 7 " & boolean'image(mem.is_written(7)) & " 1000 " & boolean'image(mem.is_written(1000));
    mem.set_read_policy(return_zero);
    report "zero policy " & hex(mem.read(7));
    mem.set_read_policy(return_address);
    report "address policy " & hex(mem.read(17));
    mem.dump("mem_dump.hex", last => 255);

    file_open(f, "mem_load.hex", write_mode);
    write(l, string'("# image for the model"));
    writeline(f, l);
    write(l, string'("@0010"));
    writeline(f, l);
    write(l, string'("CAFEF00D"));
    writeline(f, l);
    write(l, string'("0000_0001"));
    writeline(f, l);
    writeline(f, l);
    write(l, string'("not hex"));
    writeline(f, l);
    write(l, string'("@0200"));
    writeline(f, l);
    write(l, string'("ABCD0123"));
    writeline(f, l);
    file_close(f);

    copy.set_name("copy");
    copy.load("mem_load.hex");
    report "loaded " & hex(copy.read(16)) & " " & hex(copy.read(17)) & " " & hex(copy.read(512))
      & " words " & integer'image(copy.words_written);
    copy.load("missing.hex");
    copy.load("mem_dump.hex", base => 0);
    report "from dump " & hex(copy.read(5)) & " " & hex(copy.read(6)) & " words "
      & integer'image(copy.words_written);

    file_open(f, "mem_dump.hex", read_mode);
    while not endfile(f) loop
      readline(f, l);
      report "dump line: " & l.all;
    end loop;
    file_close(f);
    copy.clear;
    report "cleared " & integer'image(copy.pages_used) & " " & hex(copy.read(16));

    wait until rising_edge(clk);
    bus_write(3, x"A5A5A5A5");
    bus_write(3, x"FFFFFFFF", "1000");
    bus_write(900, x"01020304");
    bus_read(3, w);
    report "bus read " & hex(w);
    bus_read(900, w);
    report "bus read " & hex(w);
    bus_read(4, w);
    report "bus read unwritten " & to_string(w(3 downto 0));
    done <= true;
    wait;
  end process;
end architecture;
