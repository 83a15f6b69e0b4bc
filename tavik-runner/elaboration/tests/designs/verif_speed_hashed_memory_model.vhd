library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (N : integer := 4000; ROUNDS : integer := 3);
end entity;

architecture bench of tb is
  -- Sparse memory model: address -> word, hashed into buckets of linked entries.
  type mem_model_t is protected
    procedure write(addr : natural; data : std_logic_vector(31 downto 0));
    impure function read(addr : natural) return std_logic_vector;
    impure function exists(addr : natural) return boolean;
    procedure remove(addr : natural);
    impure function size return natural;
    procedure clear;
  end protected;

  type mem_model_t is protected body
    type entry_t;
    type entry_ptr is access entry_t;
    type entry_t is record
      key   : natural;
      value : std_logic_vector(31 downto 0);
      next_entry : entry_ptr;
    end record;
    constant BUCKETS : positive := 1021;
    type bucket_array is array (0 to BUCKETS - 1) of entry_ptr;
    variable table : bucket_array := (others => null);
    variable count : natural := 0;

    impure function find(addr : natural) return entry_ptr is
      variable e : entry_ptr := table(addr mod BUCKETS);
    begin
      while e /= null loop
        if e.key = addr then
          return e;
        end if;
        e := e.next_entry;
      end loop;
      return null;
    end function;

    procedure write(addr : natural; data : std_logic_vector(31 downto 0)) is
      variable e : entry_ptr := find(addr);
      variable b : natural;
    begin
      if e /= null then
        e.value := data;
      else
        b := addr mod BUCKETS;
        table(b) := new entry_t'(key => addr, value => data, next_entry => table(b));
        count := count + 1;
      end if;
    end procedure;

    impure function read(addr : natural) return std_logic_vector is
      variable e : entry_ptr := find(addr);
    begin
      if e = null then
        return (31 downto 0 => 'U');
      end if;
      return e.value;
    end function;

    impure function exists(addr : natural) return boolean is
    begin
      return find(addr) /= null;
    end function;

    procedure remove(addr : natural) is
      variable b : natural := addr mod BUCKETS;
      variable e : entry_ptr := table(b);
      variable prev : entry_ptr := null;
    begin
      while e /= null loop
        if e.key = addr then
          if prev = null then
            table(b) := e.next_entry;
          else
            prev.next_entry := e.next_entry;
          end if;
          deallocate(e);
          count := count - 1;
          return;
        end if;
        prev := e;
        e := e.next_entry;
      end loop;
    end procedure;

    impure function size return natural is begin return count; end function;

    procedure clear is
      variable e, nxt : entry_ptr;
    begin
      for b in table'range loop
        e := table(b);
        while e /= null loop
          nxt := e.next_entry;
          deallocate(e);
          e := nxt;
        end loop;
        table(b) := null;
      end loop;
      count := 0;
    end procedure;
  end protected body;

  shared variable mem : mem_model_t;
begin
  process
    variable addr, seed : natural := 7;
    variable word : std_logic_vector(31 downto 0);
    variable hits, misses, errors, sum : natural := 0;
  begin
    for r in 1 to ROUNDS loop
      -- Fill: random addresses, some written twice.
      for i in 0 to N - 1 loop
        seed := (seed * 75 + 74) mod 65537;
        addr := seed * 4;
        mem.write(addr, std_logic_vector(to_unsigned(seed, 16)) & std_logic_vector(to_unsigned(i mod 65536, 16)));
      end loop;
      -- Read back a sweep of addresses.
      for a in 0 to N - 1 loop
        addr := ((a * 37) mod 65537) * 4;
        if mem.exists(addr) then
          word := mem.read(addr);
          hits := hits + 1;
          if word(31 downto 16) /= std_logic_vector(to_unsigned(addr / 4, 16)) then
            errors := errors + 1;
          end if;
          sum := (sum + to_integer(unsigned(word(15 downto 0)))) mod 1000003;
        else
          misses := misses + 1;
        end if;
      end loop;
      -- Remove every other address written this round.
      for a in 0 to N / 2 - 1 loop
        addr := ((a * 150) mod 65537) * 4;
        mem.remove(addr);
      end loop;
      report "round " & integer'image(r) & " size=" & integer'image(mem.size);
    end loop;
    mem.clear;
    report "map hits=" & integer'image(hits) & " misses=" & integer'image(misses)
      & " errors=" & integer'image(errors) & " sum=" & integer'image(sum) & " size=" & integer'image(mem.size);
    wait;
  end process;
end architecture;
