-- A 4-way set-associative write-back cache with true LRU replacement, 8 sets of 4-word lines, in front of
-- a backing store modelled by a protected type that counts its line reads and writes. The bench runs a
-- random mix of reads and writes with locality, checks every read against a flat reference memory, then
-- flushes the cache and compares the whole backing store.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cache_pkg is
  constant WAYS        : positive := 4;
  constant SETS        : positive := 8;
  constant LINE_WORDS  : positive := 4;
  constant MEM_WORDS   : positive := 1024;
  subtype word_t is unsigned(15 downto 0);
  type line_t is array (0 to LINE_WORDS - 1) of word_t;
  type words_t is array (natural range <>) of word_t;

  type store_t is protected
    procedure read_line(address : natural; variable l : out line_t);
    procedure write_line(address : natural; l : line_t);
    impure function peek(address : natural) return word_t;
    impure function reads return natural;
    impure function writes return natural;
  end protected;
end package;

package body cache_pkg is
  type store_t is protected body
    variable mem : words_t(0 to MEM_WORDS - 1) := (others => (others => '0'));
    variable n_reads, n_writes : natural := 0;

    procedure read_line(address : natural; variable l : out line_t) is
    begin
      for i in line_t'range loop
        l(i) := mem(address + i);
      end loop;
      n_reads := n_reads + 1;
    end procedure;

    procedure write_line(address : natural; l : line_t) is
    begin
      for i in line_t'range loop
        mem(address + i) := l(i);
      end loop;
      n_writes := n_writes + 1;
    end procedure;

    impure function peek(address : natural) return word_t is
    begin
      return mem(address);
    end function;

    impure function reads return natural is
    begin
      return n_reads;
    end function;

    impure function writes return natural is
    begin
      return n_writes;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.env.all;
use work.cache_pkg.all;

entity tb is
  generic (ACCESSES : positive := 3000);
end entity;

architecture bench of tb is
  shared variable store : store_t;

  type way_t is record
    valid, dirty : boolean;
    tag          : natural;
    data         : line_t;
    age          : natural range 0 to WAYS - 1;  -- 0 is the most recently used
  end record;
  type set_t is array (0 to WAYS - 1) of way_t;
  type cache_t is array (0 to SETS - 1) of set_t;
begin
  process
    variable cache     : cache_t := (others => (others => (valid => false, dirty => false, tag => 0,
                                                              data => (others => (others => '0')), age => 0)));
    variable reference : words_t(0 to MEM_WORDS - 1) := (others => (others => '0'));
    variable hits, misses, evictions, mismatches : natural := 0;
    variable seed1, seed2 : positive := 42;
    variable r : real;
    variable address, hot : natural := 0;

    procedure touch(set, way : natural) is
      constant old : natural := cache(set)(way).age;
    begin
      for w in 0 to WAYS - 1 loop
        if cache(set)(w).age < old then
          cache(set)(w).age := cache(set)(w).age + 1;
        end if;
      end loop;
      cache(set)(way).age := 0;
    end procedure;

    -- the way holding the address, filled from the store on a miss (after writing back the victim)
    procedure lookup(address : natural; variable way : out natural) is
      constant line_address : natural := address / LINE_WORDS;
      constant set : natural := line_address mod SETS;
      constant tag : natural := line_address / SETS;
      variable victim : natural := 0;
    begin
      for w in 0 to WAYS - 1 loop
        if cache(set)(w).valid and cache(set)(w).tag = tag then
          hits := hits + 1;
          touch(set, w);
          way := w;
          return;
        end if;
      end loop;
      misses := misses + 1;
      for w in 0 to WAYS - 1 loop
        if not cache(set)(w).valid then
          victim := w;
          exit;
        elsif cache(set)(w).age = WAYS - 1 then
          victim := w;
        end if;
      end loop;
      if cache(set)(victim).valid and cache(set)(victim).dirty then
        store.write_line((cache(set)(victim).tag * SETS + set) * LINE_WORDS, cache(set)(victim).data);
        evictions := evictions + 1;
      end if;
      store.read_line(line_address * LINE_WORDS, cache(set)(victim).data);
      cache(set)(victim).valid := true;
      cache(set)(victim).dirty := false;
      cache(set)(victim).tag := tag;
      touch(set, victim);
      way := victim;
    end procedure;

    variable way   : natural;
    variable value : word_t;
  begin
    for n in 1 to ACCESSES loop
      uniform(seed1, seed2, r);
      if r < 0.05 then
        uniform(seed1, seed2, r);
        hot := integer(trunc(r * real(MEM_WORDS - 64)));
      end if;
      uniform(seed1, seed2, r);
      if r < 0.8 then
        address := hot + integer(trunc(r / 0.8 * 64.0));
      else
        address := integer(trunc((r - 0.8) / 0.2 * real(MEM_WORDS)));
      end if;
      address := minimum(address, MEM_WORDS - 1);
      lookup(address, way);
      uniform(seed1, seed2, r);
      if r < 0.3 then
        value := to_unsigned((n mod 1619) * 40503 mod 65536, 16);
        cache(address / LINE_WORDS mod SETS)(way).data(address mod LINE_WORDS) := value;
        cache(address / LINE_WORDS mod SETS)(way).dirty := true;
        reference(address) := value;
      elsif cache(address / LINE_WORDS mod SETS)(way).data(address mod LINE_WORDS) /= reference(address) then
        mismatches := mismatches + 1;
      end if;
      wait for 10 ns;
    end loop;

    for set in cache_t'range loop
      for w in set_t'range loop
        if cache(set)(w).valid and cache(set)(w).dirty then
          store.write_line((cache(set)(w).tag * SETS + set) * LINE_WORDS, cache(set)(w).data);
        end if;
      end loop;
    end loop;
    for a in reference'range loop
      if store.peek(a) /= reference(a) then
        mismatches := mismatches + 1;
      end if;
    end loop;
    report integer'image(hits) & " hits, " & integer'image(misses) & " misses ("
      & integer'image(100 * hits / ACCESSES) & "% hit rate), " & integer'image(evictions)
      & " dirty evictions; store " & integer'image(store.reads) & " line reads, " & integer'image(store.writes)
      & " line writes; " & integer'image(mismatches) & " mismatches at " & time'image(now);
    assert mismatches = 0 severity error;
    finish;
  end process;
end architecture;
