-- Sparse memory model for test benches: a protected hash table of pages
-- allocated on demand, with load/dump through textio and statistics.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package sparse_mem_pkg is
  constant PAGE_BITS : natural := 8;
  constant BUCKETS   : positive := 61;

  type sparse_mem_t is protected
    procedure init (addr_width, data_width : positive; fill : std_logic := 'U');
    procedure write (addr : unsigned; data : std_logic_vector);
    impure function read (addr : unsigned) return std_logic_vector;
    impure function pages_used return natural;
    procedure load_hex (file_name : string);
    procedure dump (first, last : natural);
    procedure clear;
  end protected sparse_mem_t;
end package sparse_mem_pkg;

package body sparse_mem_pkg is
  type sparse_mem_t is protected body
    type word_array_t is array (natural range <>) of std_logic_vector;
    type word_array_ptr is access word_array_t;
    type page_t;
    type page_ptr is access page_t;
    type page_t is record
      number : natural;
      words  : word_array_ptr;
      next_p : page_ptr;
    end record page_t;
    type bucket_array_t is array (0 to BUCKETS - 1) of page_ptr;

    variable buckets_v : bucket_array_t;
    variable a_width   : positive := 32;
    variable d_width   : positive := 32;
    variable fill_v    : std_logic := 'U';
    variable used      : natural := 0;

    procedure init (addr_width, data_width : positive; fill : std_logic := 'U') is
    begin
      clear;
      a_width := addr_width;
      d_width := data_width;
      fill_v  := fill;
    end procedure init;

    impure function find_page (number : natural; create : boolean) return page_ptr is
      constant b : natural := number mod BUCKETS;
      variable p : page_ptr := buckets_v(b);
    begin
      while p /= null loop
        if p.number = number then
          return p;
        end if;
        p := p.next_p;
      end loop;
      if not create then
        return null;
      end if;
      p := new page_t;
      p.number := number;
      p.words := new word_array_t(0 to 2 ** PAGE_BITS - 1)(d_width - 1 downto 0);
      for i in p.words'range loop
        p.words(i) := (d_width - 1 downto 0 => fill_v);
      end loop;
      p.next_p := buckets_v(b);
      buckets_v(b) := p;
      used := used + 1;
      return p;
    end function find_page;

    procedure write (addr : unsigned; data : std_logic_vector) is
      constant a : natural := to_integer(addr);
      variable p : page_ptr;
    begin
      assert data'length = d_width
        report "sparse_mem.write: data width " & integer'image(data'length) severity error;
      p := find_page(a / 2 ** PAGE_BITS, true);
      p.words(a mod 2 ** PAGE_BITS) := data;
    end procedure write;

    impure function read (addr : unsigned) return std_logic_vector is
      constant a : natural := to_integer(addr);
      variable p : page_ptr;
      constant empty : std_logic_vector(d_width - 1 downto 0) := (others => fill_v);
    begin
      p := find_page(a / 2 ** PAGE_BITS, false);
      if p = null then
        return empty;
      end if;
      return p.words(a mod 2 ** PAGE_BITS);
    end function read;

    impure function pages_used return natural is
    begin
      return used;
    end function pages_used;

    procedure load_hex (file_name : string) is
      file f       : text;
      variable st  : file_open_status;
      variable l   : line;
      variable a   : natural := 0;
      variable w   : std_logic_vector(d_width - 1 downto 0);
      variable ok  : boolean;
      variable c   : character;
    begin
      file_open(st, f, file_name, read_mode);
      if st /= open_ok then
        report "load_hex: cannot open " & file_name severity warning;
        return;
      end if;
      while not endfile(f) loop
        readline(f, l);
        next when l'length = 0;
        if l(l'low) = '@' then
          read(l, c);
          hread(l, w(a_width mod d_width downto 0), ok);
          a := to_integer(unsigned(w(a_width mod d_width downto 0)));
          next;
        end if;
        hread(l, w, ok);
        if ok then
          write(to_unsigned(a, a_width), w);
          a := a + 1;
        end if;
      end loop;
      file_close(f);
    end procedure load_hex;

    procedure dump (first, last : natural) is
      variable l : line;
    begin
      for a in first to last loop
        write(l, to_hstring(to_unsigned(a, a_width)) & ": " & to_hstring(read(to_unsigned(a, a_width))));
        writeline(output, l);
      end loop;
    end procedure dump;

    procedure clear is
      variable p, n : page_ptr;
    begin
      for b in buckets_v'range loop
        p := buckets_v(b);
        while p /= null loop
          n := p.next_p;
          deallocate(p.words);
          deallocate(p);
          p := n;
        end loop;
        buckets_v(b) := null;
      end loop;
      used := 0;
    end procedure clear;
  end protected body sparse_mem_t;
end package body sparse_mem_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sparse_mem_pkg.all;

entity tb_sparse_mem is
end entity tb_sparse_mem;

architecture sim of tb_sparse_mem is
  shared variable mem : sparse_mem_t;
begin
  process
    variable d : std_logic_vector(15 downto 0);
  begin
    mem.init(addr_width => 24, data_width => 16, fill => '0');
    for i in 0 to 99 loop
      mem.write(to_unsigned(i * 1000, 24), std_logic_vector(to_unsigned(i, 16)));
    end loop;
    d := mem.read(to_unsigned(5000, 24));
    assert d = x"0005" report "read " & to_hstring(d) severity error;
    d := mem.read(x"FFFFFF");
    assert d = x"0000";
    report "pages used: " & integer'image(mem.pages_used);
    mem.load_hex("init.hex");
    mem.dump(0, 3);
    mem.clear;
    wait;
  end process;
end architecture sim;
