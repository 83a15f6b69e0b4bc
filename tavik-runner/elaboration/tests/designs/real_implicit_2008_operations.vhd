-- The operations that VHDL-2008 declares implicitly and newer code relies on: TO_STRING of user
-- enumeration, integer and physical types, MINIMUM and MAXIMUM of scalar types and of arrays (also the
-- one-argument reductions), the ordering operators on arrays of discrete types, reduction operators on
-- bit and boolean vectors, and matching relations on bit.
entity tb is
end entity;

architecture test of tb is
  type state_t is (idle, fetch, decode, execute, retire);
  type state_vector is array (natural range <>) of state_t;
  subtype small is integer range -5 to 5;
  type distance is range 0 to 1_000_000
    units
      mm;
      m = 1000 mm;
    end units;
begin
  process
    variable s : state_t := decode;
    variable sv : state_vector(0 to 3) := (fetch, retire, idle, execute);
    variable iv : integer_vector(1 to 5) := (4, -2, 9, 0, 9);
    variable rv : real_vector(0 to 2) := (1.5, -0.25, 3.0);
    variable tv : time_vector(0 to 1) := (3 ns, 2 ps);
    variable bv : bit_vector(3 downto 0) := "1010";
    variable bo : boolean_vector(0 to 2) := (true, false, true);
    variable d : distance := 2 m + 35 mm;
    variable k : small := -3;
  begin
    report "to_string " & to_string(s) & " " & to_string(k) & " " & to_string(d) & " " & to_string(2.5)
      & " " & to_string(bv) & " " & to_string('x');
    report "min/max scalar " & to_string(minimum(s, fetch)) & " " & to_string(maximum(s, retire)) & " "
      & to_string(minimum(k, -4)) & " " & to_string(maximum(d, 1 m)) & " " & to_string(maximum(1.5, 2.5));
    report "array reductions " & to_string(minimum(sv)) & " " & to_string(maximum(sv)) & " "
      & integer'image(maximum(iv)) & " " & integer'image(minimum(iv)) & " " & real'image(maximum(rv))
      & " " & time'image(minimum(tv));
    report "array ordering " & boolean'image(iv < (4, -1)) & " " & boolean'image(bv > "1001") & " "
      & boolean'image(state_vector'(idle, retire) < state_vector'(fetch, idle)) & " "
      & to_string(maximum(bv, "0111")) & " " & minimum(string'("abc"), "abd");
    report "reductions " & to_string(and bv) & to_string(or bv) & to_string(xor bv) & to_string(nand bv)
      & " " & boolean'image(and bo) & boolean'image(or bo) & boolean'image(xor bo);
    report "matching " & to_string(bit'('1') ?= '1') & to_string(bv ?= "1010") & to_string(bit'('0') ?< '1')
      & " shifts " & to_string(bv sll 1) & " " & to_string(bv sra 1) & " " & to_string(bv rol 3);
    report "vector ops " & to_string(bv and "0110") & " " & to_string('1' xor bv) & " " & to_string(not bo(0 to 1)(0))
      & " " & boolean'image(and (bo and (false, true, true)));
    wait;
  end process;
end architecture;
