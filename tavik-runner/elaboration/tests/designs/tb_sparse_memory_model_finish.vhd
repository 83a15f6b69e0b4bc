-- A sparse memory model for a large address space: a protected type with a hash of pages
-- allocated on first write, uninitialised reads returning 'U', a memory check of a written
-- pattern, and std.env.finish from a package procedure ending the run with its status.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sparse_mem_pkg is
  type sparse_mem_t is protected
    procedure write(addr : natural; data : std_logic_vector(31 downto 0));
    impure function read(addr : natural) return std_logic_vector;
    impure function pages_used return natural;
  end protected sparse_mem_t;
  procedure end_test(errors : natural);
end package sparse_mem_pkg;

package body sparse_mem_pkg is
  type sparse_mem_t is protected body
    constant PAGE_WORDS : positive := 64;
    constant TABLE_SIZE : positive := 17;
    type page_data is array (0 to PAGE_WORDS - 1) of std_logic_vector(31 downto 0);
    type page_t;
    type page_ptr is access page_t;
    type page_t is record
      number : natural;
      data   : page_data;
      next_page : page_ptr;
    end record;
    type table_t is array (0 to TABLE_SIZE - 1) of page_ptr;
    variable table : table_t := (others => null);
    variable used  : natural := 0;

    impure function find(number : natural; create : boolean) return page_ptr is
      variable p : page_ptr := table(number mod TABLE_SIZE);
    begin
      while p /= null loop
        if p.number = number then
          return p;
        end if;
        p := p.next_page;
      end loop;
      if create then
        p := new page_t'(number => number, data => (others => (others => 'U')),
                         next_page => table(number mod TABLE_SIZE));
        table(number mod TABLE_SIZE) := p;
        used := used + 1;
      end if;
      return p;
    end function;

    procedure write(addr : natural; data : std_logic_vector(31 downto 0)) is
      variable p : page_ptr := find(addr / PAGE_WORDS, true);
    begin
      p.data(addr mod PAGE_WORDS) := data;
    end procedure;

    impure function read(addr : natural) return std_logic_vector is
      variable p : page_ptr := find(addr / PAGE_WORDS, false);
    begin
      if p = null then
        return (31 downto 0 => 'U');
      end if;
      return p.data(addr mod PAGE_WORDS);
    end function;

    impure function pages_used return natural is
    begin
      return used;
    end function;
  end protected body sparse_mem_t;

  procedure end_test(errors : natural) is
  begin
    if errors = 0 then
      report "test passed";
      std.env.finish(0);
    else
      report "test failed with " & integer'image(errors) & " errors" severity error;
      std.env.finish(2);
    end if;
  end procedure;
end package body sparse_mem_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sparse_mem_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  shared variable mem : sparse_mem_t;
begin
  process
    variable addr   : natural;
    variable errors : natural := 0;
    variable v      : std_logic_vector(31 downto 0);
  begin
    for i in 0 to 99 loop
      addr := (i * 7919 * 1031) mod 16#4000000#;
      mem.write(addr, std_logic_vector(to_unsigned(addr mod 65536, 16)) & x"5A5A");
    end loop;
    report "pages used " & integer'image(mem.pages_used);
    for i in 0 to 99 loop
      addr := (i * 7919 * 1031) mod 16#4000000#;
      v := mem.read(addr);
      if v /= std_logic_vector(to_unsigned(addr mod 65536, 16)) & x"5A5A" then
        errors := errors + 1;
      end if;
    end loop;
    v := mem.read(12345678);
    report "unwritten word " & to_string(v(7 downto 0)) & " is_x " & boolean'image(is_x(v));
    v := mem.read((3 * 7919 * 1031) mod 16#4000000# + 1);
    report "neighbour of a written word " & to_hstring(v);
    -- One wrong expectation, on purpose.
    if mem.read(0) /= x"00005A5B" then
      errors := errors + 1;
      report "word 0 is " & to_hstring(mem.read(0)) severity warning;
    end if;
    wait for 10 ns;
    end_test(errors);
    report "not reached" severity failure;
    wait;
  end process;
end architecture sim;
