-- Sparse memory model loaded from a byte file, read by a bus master through a decoder
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sparse_mem_pkg is
  generic (ADDR_BITS : positive; PAGE_BITS : positive);
  subtype byte_t is std_logic_vector(7 downto 0);
  type mem_t is protected
    procedure write(addr : natural; b : byte_t);
    impure function read(addr : natural) return byte_t;
    impure function pages_used return natural;
    procedure clear;
  end protected;
end package;

package body sparse_mem_pkg is
  type mem_t is protected body
    constant PAGE : positive := 2 ** PAGE_BITS;
    constant NPAGES : positive := 2 ** (ADDR_BITS - PAGE_BITS);
    type page_t is array (0 to PAGE - 1) of byte_t;
    type page_p is access page_t;
    type dir_t is array (0 to NPAGES - 1) of page_p;
    variable dir : dir_t;
    variable used : natural := 0;
    procedure write(addr : natural; b : byte_t) is
      constant p : natural := addr / PAGE;
    begin
      if dir(p) = null then
        dir(p) := new page_t'(others => (others => 'U'));
        used := used + 1;
      end if;
      dir(p)(addr mod PAGE) := b;
    end procedure;
    impure function read(addr : natural) return byte_t is
      constant p : natural := addr / PAGE;
    begin
      if dir(p) = null then
        return (others => 'X');
      end if;
      return dir(p)(addr mod PAGE);
    end function;
    impure function pages_used return natural is begin return used; end function;
    procedure clear is
    begin
      for i in dir'range loop
        if dir(i) /= null then deallocate(dir(i)); end if;
      end loop;
      used := 0;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture bench of tb is
  package mem12 is new work.sparse_mem_pkg generic map (ADDR_BITS => 12, PAGE_BITS => 6);
  use mem12.all;
  shared variable mem : mem_t;
  type byte_file is file of byte_t;
  signal addr : unsigned(11 downto 0) := (others => '0');
  signal sel_rom, sel_ram, sel_io : std_logic;
  signal rdata : byte_t;
  signal rd : std_logic := '0';
begin
  decoder : process (all)
  begin
    sel_rom <= '0'; sel_ram <= '0'; sel_io <= '0';
    case? std_logic_vector(addr(11 downto 9)) is
      when "0--" => sel_rom <= '1';
      when "10-" => sel_ram <= '1';
      when "111" => sel_io <= '1';
      when others => null;
    end case?;
  end process;

  responder : process (rd)
  begin
    if rising_edge(rd) then
      if sel_io then
        rdata <= x"5A";
      else
        rdata <= mem.read(to_integer(addr));
      end if;
    end if;
  end process;

  master : process
    file img : byte_file;
    variable b : byte_t;
    variable a : natural := 0;
    variable matches : natural := 0;
    procedure bus_read(x : natural; variable d : out byte_t) is
    begin
      addr <= to_unsigned(x, 12);
      wait for 1 ns;
      rd <= '1';
      wait for 1 ns;
      rd <= '0';
      d := rdata;
    end procedure;
  begin
    file_open(img, "image.bin", write_mode);
    for i in 0 to 40 loop
      write(img, std_logic_vector(to_unsigned((i * 29) mod 256, 8)));
    end loop;
    write(img, "1-0-1-0-");
    file_close(img);
    file_open(img, "image.bin", read_mode);
    while not endfile(img) loop
      read(img, b);
      mem.write(a * 37 mod 4096, b);
      a := a + 1;
    end loop;
    file_close(img);
    report "loaded " & integer'image(a) & " bytes into " & integer'image(mem.pages_used) & " pages";
    for i in 0 to a - 1 loop
      bus_read(i * 37 mod 4096, b);
      if (b ?= std_logic_vector(to_unsigned((i * 29) mod 256, 8))) = '1' then
        matches := matches + 1;
      elsif i = a - 1 then
        report "last byte " & to_string(b) & " matches pattern: " & std_logic'image(b ?= "1-0-1-0-");
      end if;
    end loop;
    report "matches " & integer'image(matches);
    bus_read(16#E00#, b);
    report "io " & to_hstring(b) & " rom=" & std_logic'image(sel_rom) & " ram=" & std_logic'image(sel_ram) & " io=" & std_logic'image(sel_io);
    bus_read(16#A00#, b);
    report "unmapped page " & to_string(b) & " ram=" & std_logic'image(sel_ram);
    bus_read(16#C00#, b);
    report "c00 " & to_string(b) & " none selected: " & boolean'image(sel_rom = '0' and sel_ram = '0' and sel_io = '0');
    mem.clear;
    report "after clear " & integer'image(mem.pages_used) & " read " & to_string(mem.read(0));
    wait;
  end process;
end architecture;
