-- A sparse memory model for a 32-bit address space as a bench keeps it: a protected type with a table
-- of pages allocated on first write (access to an array of words), reads of unwritten locations
-- returning 'U' words and counted, a byte-enable write, a page count, and a clear that deallocates
-- every page; addresses are printed with to_hstring.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  constant page_bits : natural := 4;
  subtype word_t is std_logic_vector(31 downto 0);
  type page_t is array (0 to 2 ** page_bits - 1) of word_t;
  type page_ptr is access page_t;
  type directory_t is array (natural range <>) of page_ptr;
  type directory_ptr is access directory_t;

  type memory_t is protected
    procedure write(addr : unsigned(31 downto 0); data : word_t; be : std_logic_vector(3 downto 0) := "1111");
    impure function read(addr : unsigned(31 downto 0)) return word_t;
    impure function pages return natural;
    impure function unwritten_reads return natural;
    procedure clear;
  end protected;

  type memory_t is protected body
    -- Pages are found by a hash of the page number into a small directory with linear probing.
    type tags_t is array (natural range <>) of integer;
    variable dir : directory_ptr := new directory_t(0 to 7);
    variable tags : tags_t(0 to 7) := (others => -1);
    variable used, misses : natural := 0;

    impure function slot(page : natural; create : boolean) return integer is
      variable s : natural := page mod 8;
    begin
      for probe in 0 to 7 loop
        if tags(s) = page then
          return s;
        elsif tags(s) = -1 then
          if create then
            tags(s) := page;
            dir(s) := new page_t'(others => (others => 'U'));
            used := used + 1;
            return s;
          end if;
          return -1;
        end if;
        s := (s + 1) mod 8;
      end loop;
      assert not create report "memory model full" severity failure;
      return -1;
    end function;

    procedure write(addr : unsigned(31 downto 0); data : word_t; be : std_logic_vector(3 downto 0) := "1111") is
      constant page : natural := to_integer(addr(30 downto page_bits + 2));
      constant index : natural := to_integer(addr(page_bits + 1 downto 2));
      variable s : integer;
    begin
      s := slot(page, true);
      for b in 0 to 3 loop
        if be(b) = '1' then
          dir(s)(index)(8 * b + 7 downto 8 * b) := data(8 * b + 7 downto 8 * b);
        end if;
      end loop;
    end procedure;

    impure function read(addr : unsigned(31 downto 0)) return word_t is
      constant s : integer := slot(to_integer(addr(30 downto page_bits + 2)), false);
    begin
      if s < 0 then
        misses := misses + 1;
        return (others => 'U');
      end if;
      return dir(s)(to_integer(addr(page_bits + 1 downto 2)));
    end function;

    impure function pages return natural is
    begin
      return used;
    end function;

    impure function unwritten_reads return natural is
    begin
      return misses;
    end function;

    procedure clear is
    begin
      for s in dir'range loop
        if dir(s) /= null then
          deallocate(dir(s));
        end if;
      end loop;
      tags := (others => -1);
      used := 0;
    end procedure;
  end protected body;

  shared variable mem : memory_t;
begin
  main : process
    type addrs_t is array (natural range <>) of unsigned(31 downto 0);
    constant addrs : addrs_t := (x"00000000", x"00000004", x"00001000", x"7FFFFFFC", x"00000200", x"00011000");
    variable w : word_t;
  begin
    for i in addrs'range loop
      mem.write(addrs(i), std_logic_vector(to_unsigned(i * 16#01010101#, 32)));
    end loop;
    mem.write(x"00000004", x"ABCDEF12", "0101");
    report "pages " & integer'image(mem.pages);
    for i in addrs'range loop
      w := mem.read(addrs(i));
      report "read 0x" & to_hstring(addrs(i)) & " = 0x" & to_hstring(w);
    end loop;
    w := mem.read(x"00000008");
    report "unwritten word in a written page 0x" & to_hstring(w);
    w := mem.read(x"40000000");
    report "unwritten page 0x" & to_hstring(w) & ", reads of unwritten pages " & integer'image(mem.unwritten_reads);
    mem.clear;
    w := mem.read(x"00001000");
    report "after clear: pages " & integer'image(mem.pages) & " read 0x" & to_hstring(w);
    mem.write(x"00001000", x"00C0FFEE");
    report "rewritten 0x" & to_hstring(mem.read(x"00001000")) & " pages " & integer'image(mem.pages);
    wait;
  end process;
end architecture;
