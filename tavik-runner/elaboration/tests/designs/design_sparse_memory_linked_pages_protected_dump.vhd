library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package sparse_pkg is
  constant PAGE_BITS : natural := 4;
  subtype byte_t is std_logic_vector(7 downto 0);
  type page_data_t is array (0 to 2 ** PAGE_BITS - 1) of byte_t;

  type sparse_mem_t is protected
    procedure write(addr : natural; d : byte_t);
    impure function read(addr : natural) return byte_t;
    impure function pages return natural;
    procedure free_page(addr : natural);
    impure function page_text(k : natural) return string;
    procedure clear;
  end protected;
end package;

package body sparse_pkg is
  type sparse_mem_t is protected body
    type page_t;
    type page_ptr is access page_t;
    type page_t is record
      base : natural;
      data : page_data_t;
      nxt  : page_ptr;
    end record;
    variable list : page_ptr := null;
    variable npages : natural := 0;

    -- pages are kept sorted by base address
    impure function find(base : natural) return page_ptr is
      variable p : page_ptr := list;
    begin
      while p /= null and p.base < base loop
        p := p.nxt;
      end loop;
      if p /= null and p.base = base then
        return p;
      end if;
      return null;
    end function;

    procedure write(addr : natural; d : byte_t) is
      constant base : natural := addr / 2 ** PAGE_BITS;
      variable p, prev, n : page_ptr;
    begin
      p := find(base);
      if p = null then
        n := new page_t'(base => base, data => (others => (others => 'U')), nxt => null);
        prev := null;
        p := list;
        while p /= null and p.base < base loop
          prev := p;
          p := p.nxt;
        end loop;
        n.nxt := p;
        if prev = null then list := n; else prev.nxt := n; end if;
        npages := npages + 1;
        p := n;
      end if;
      p.data(addr mod 2 ** PAGE_BITS) := d;
    end procedure;

    impure function read(addr : natural) return byte_t is
      variable p : page_ptr := find(addr / 2 ** PAGE_BITS);
    begin
      if p = null then
        return (others => 'U');
      end if;
      return p.data(addr mod 2 ** PAGE_BITS);
    end function;

    impure function pages return natural is
    begin
      return npages;
    end function;

    procedure free_page(addr : natural) is
      constant base : natural := addr / 2 ** PAGE_BITS;
      variable p, prev : page_ptr;
    begin
      p := list;
      prev := null;
      while p /= null loop
        if p.base = base then
          if prev = null then list := p.nxt; else prev.nxt := p.nxt; end if;
          deallocate(p);
          npages := npages - 1;
          return;
        end if;
        prev := p;
        p := p.nxt;
      end loop;
      report "free_page: no page at " & integer'image(addr) severity warning;
    end procedure;

    impure function page_text(k : natural) return string is
      variable p : page_ptr := list;
      variable l : line;
    begin
      for i in 1 to k loop
        exit when p = null;
        p := p.nxt;
      end loop;
      if p = null then
        return "";
      end if;
      write(l, string'("page "));
      write(l, p.base);
      write(l, ':');
      for i in p.data'range loop
        write(l, ' ');
        if is_x(p.data(i)) then
          write(l, string'("--"));
        else
          hwrite(l, p.data(i));
        end if;
      end loop;
      return l.all;
    end function;

    procedure clear is
      variable p : page_ptr;
    begin
      while list /= null loop
        p := list;
        list := list.nxt;
        deallocate(p);
      end loop;
      npages := 0;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sparse_pkg.all;

entity mem_model is
  generic (AW : positive := 20; LATENCY : time := 3 ns);
  port (
    cs, we : in std_logic;
    addr : in std_logic_vector(AW - 1 downto 0);
    wdata : in byte_t;
    rdata : out byte_t;
    ack : out std_logic
  );
end entity;

architecture model of mem_model is
  shared variable mem : sparse_mem_t;
begin
  process
  begin
    ack <= '0';
    rdata <= (others => 'Z');
    wait until cs = '1';
    loop
      if we = '1' then
        mem.write(to_integer(unsigned(addr)), wdata);
        ack <= '1' after LATENCY;
      else
        rdata <= mem.read(to_integer(unsigned(addr))) after LATENCY;
        ack <= '1' after LATENCY;
      end if;
      wait until cs = '0';
      ack <= '0';
      rdata <= (others => 'Z');
      wait until cs = '1';
    end loop;
  end process;

  stats : process
  begin
    wait for 1 us;
    report "pages in use: " & integer'image(mem.pages);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.sparse_pkg.all;

entity tb is
end entity;

architecture test of tb is
  constant AW : positive := 20;
  signal cs, we, ack : std_logic := '0';
  signal addr : std_logic_vector(AW - 1 downto 0) := (others => '0');
  signal wdata, rdata : byte_t;
  shared variable shadow : sparse_mem_t;
  type addr_list_t is array (natural range <>) of natural;
  constant ADDRS : addr_list_t := (0, 1, 15, 16, 4095, 4096, 16#ABCDE#, 16#FFFFF#, 17, 16#ABCD0#);
begin
  dut : entity work.mem_model generic map (AW => AW) port map (cs, we, addr, wdata, rdata, ack);

  process
    procedure bus_write(a : natural; d : byte_t) is
    begin
      addr <= std_logic_vector(to_unsigned(a, AW));
      wdata <= d;
      we <= '1';
      cs <= '1';
      wait until ack = '1';
      cs <= '0';
      wait until ack = '0';
    end procedure;
    procedure bus_read(a : natural; d : out byte_t) is
    begin
      addr <= std_logic_vector(to_unsigned(a, AW));
      we <= '0';
      cs <= '1';
      wait until ack = '1';
      d := rdata;
      cs <= '0';
      wait until ack = '0';
    end procedure;
    variable d : byte_t;
    variable errors : natural := 0;
    file dumpf : text;
    variable l : line;
    variable n : natural := 0;
  begin
    wait for 10 ns;
    for i in ADDRS'range loop
      bus_write(ADDRS(i), std_logic_vector(to_unsigned((ADDRS(i) * 7 + i) mod 256, 8)));
      shadow.write(ADDRS(i), std_logic_vector(to_unsigned((ADDRS(i) * 7 + i) mod 256, 8)));
    end loop;
    for i in ADDRS'reverse_range loop
      bus_read(ADDRS(i), d);
      if d /= shadow.read(ADDRS(i)) then
        errors := errors + 1;
        report "addr " & to_hstring(to_unsigned(ADDRS(i), AW)) & " read " & to_hstring(d) severity error;
      end if;
    end loop;
    bus_read(16#55555#, d);
    report "unwritten reads " & to_string(d) & " at " & time'image(now);
    report "shadow pages " & integer'image(shadow.pages);
    file_open(dumpf, "sparse_dump.txt", write_mode);
    for k in 0 to shadow.pages - 1 loop
      write(l, shadow.page_text(k));
      writeline(dumpf, l);
    end loop;
    file_close(dumpf);
    shadow.free_page(16#ABCD5#);
    shadow.free_page(16#ABCD5#);
    report "after free " & integer'image(shadow.pages) & " read " & to_string(shadow.read(16#ABCDE#));
    file_open(dumpf, "sparse_dump.txt", read_mode);
    while not endfile(dumpf) loop
      readline(dumpf, l);
      n := n + 1;
      if n <= 2 then
        writeline(output, l);
      end if;
    end loop;
    file_close(dumpf);
    report "dump lines " & integer'image(n);
    shadow.clear;
    report "errors " & integer'image(errors) & " pages " & integer'image(shadow.pages);
    wait;
  end process;
end architecture;
