-- Aliases whose names are static: an access variable itself (dereferenced through the alias), an element
-- of an array of access values, an access field of a record, a parameter with a subtype of its own, and signal
-- elements indexed by a generate parameter.
entity tb is
end entity;

architecture sim of tb is
  type word_ptr is access bit_vector;
  type ptrs is array (0 to 1) of word_ptr;
  type holder is record p : word_ptr; count : natural; end record;
  signal lanes : bit_vector(3 downto 0) := "0110";
  signal flipped : bit_vector(3 downto 0);

  function last_of(v : bit_vector) return bit is
    alias whole : bit_vector(1 to v'length) is v;
  begin
    return whole(1) xor whole(v'length);
  end function;
begin
  lane : for i in lanes'range generate
    alias source : bit is lanes(i);
    alias sink : bit is flipped(3 - i);
  begin
    sink <= source;
  end generate;

  process
    variable l : word_ptr := new bit_vector'("1010");
    alias al is l;
    variable table : ptrs := (new bit_vector'("01"), new bit_vector'("110"));
    alias second is table(1);
    variable h : holder := (p => new bit_vector'("0011"), count => 1);
    alias hp is h.p;
  begin
    al.all(0) := '0';
    second(0) := '0';
    hp := new bit_vector'(hp.all & "1");
    wait for 1 ns;
    report "l " & to_string(l.all) & ", table(1) " & to_string(table(1).all) & ", h.p " & to_string(h.p.all);
    report "flipped " & to_string(flipped) & ", last_of " & bit'image(last_of(lanes));
    deallocate(al);
    report "l is null: " & boolean'image(l = null);
    wait;
  end process;
end architecture;
