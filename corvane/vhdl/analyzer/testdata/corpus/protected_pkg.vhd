-- Protected types: a counter, a scoreboard of expected words and a random source.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.uniform;

package verification_pkg is
  type counter_t is protected
    procedure increment(by : natural := 1);
    procedure reset;
    impure function value return natural;
  end protected counter_t;

  type word_array_t is array (natural range <>) of std_logic_vector(7 downto 0);

  type scoreboard_t is protected
    procedure expect(word : std_logic_vector(7 downto 0));
    procedure check(word : std_logic_vector(7 downto 0); ok : out boolean);
    impure function pending return natural;
    impure function errors return natural;
  end protected;

  type random_t is protected
    procedure seed(s1, s2 : positive);
    impure function next_integer(low, high : integer) return integer;
  end protected random_t;
end package verification_pkg;

package body verification_pkg is
  type counter_t is protected body
    variable count : natural := 0;

    procedure increment(by : natural := 1) is
    begin
      count := count + by;
    end procedure;

    procedure reset is
    begin
      count := 0;
    end procedure reset;

    impure function value return natural is
    begin
      return count;
    end function value;
  end protected body counter_t;

  type scoreboard_t is protected body
    type entry_t;
    type entry_ptr is access entry_t;
    type entry_t is record
      word : std_logic_vector(7 downto 0);
      next_entry : entry_ptr;
    end record;

    variable head, tail : entry_ptr := null;
    variable count : natural := 0;
    variable mismatches : natural := 0;

    procedure expect(word : std_logic_vector(7 downto 0)) is
      variable fresh : entry_ptr := new entry_t'(word => word, next_entry => null);
    begin
      if tail = null then
        head := fresh;
      else
        tail.next_entry := fresh;
      end if;
      tail := fresh;
      count := count + 1;
    end procedure expect;

    procedure check(word : std_logic_vector(7 downto 0); ok : out boolean) is
      variable first : entry_ptr;
    begin
      if head = null then
        ok := false;
        mismatches := mismatches + 1;
        return;
      end if;
      first := head;
      ok := first.word = word;
      if not ok then
        mismatches := mismatches + 1;
      end if;
      head := first.next_entry;
      if head = null then
        tail := null;
      end if;
      deallocate(first);
      count := count - 1;
    end procedure check;

    impure function pending return natural is
    begin
      return count;
    end function;

    impure function errors return natural is
    begin
      return mismatches;
    end function;
  end protected body scoreboard_t;

  type random_t is protected body
    variable seed1 : positive := 1;
    variable seed2 : positive := 2;

    procedure seed(s1, s2 : positive) is
    begin
      seed1 := s1;
      seed2 := s2;
    end procedure;

    function floor_of(x : real) return real is
    begin
      return real(integer(x - 0.5));
    end function;

    impure function next_integer(low, high : integer) return integer is
      variable r : real;
    begin
      uniform(seed1, seed2, r);
      return low + integer(floor_of(r * real(high - low)));
    end function next_integer;

  end protected body random_t;
end package body verification_pkg;
