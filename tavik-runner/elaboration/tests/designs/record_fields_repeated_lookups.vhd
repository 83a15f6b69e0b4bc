-- Fields of one record of an array read and written several times between changes of its index: in a
-- loop, after the index moves, after a nested procedure moves it, after a whole assignment of the array,
-- around a nested function that reads it, and in a function over a copy of its parameter.
entity tb is
end entity tb;

architecture a of tb is
  type entry is record
    key : integer;
    weight : integer;
    count : natural;
  end record;
  type table is array (1 to 6) of entry;

  function weighted(t : table) return integer is
    variable copy : table := t;
    variable sum : integer := 0;
  begin
    for i in copy'range loop
      copy(i).count := copy(i).count + 1;
      sum := sum + copy(i).key * copy(i).weight + copy(i).count;
    end loop;
    return sum;
  end function weighted;
begin
  process is
    variable t : table := (others => (0, 1, 0));
    variable k : integer := 2;
    variable sum : integer := 0;
    procedure bump is
    begin
      k := k + 1;
    end procedure bump;
    impure function chosen_key return integer is
    begin
      return t(k).key;
    end function chosen_key;
  begin
    for i in t'range loop
      t(i).key := t(i).key + i * 10;
      t(i).weight := t(i).weight + t(i).key mod 7;
      t(i).count := t(i).count + 1;
      sum := sum + t(i).key * t(i).weight;
    end loop;
    report "loop sum " & integer'image(sum);
    t(k).key := 5;
    k := k + 1;
    t(k).key := t(k - 1).key + t(k).weight;
    report "moved " & integer'image(t(2).key) & " " & integer'image(t(3).key);
    t(k).count := 4;
    bump;
    t(k).count := t(k - 1).count + 1;
    report "bumped " & integer'image(t(3).count) & " " & integer'image(t(4).count);
    t(k).key := 3;
    t := (others => (7, 2, 1));
    report "whole " & integer'image(t(k).key + t(k).weight + t(k).count);
    t(k).key := 11;
    t(k).weight := t(k).key + chosen_key;
    report "nested " & integer'image(t(4).key) & " " & integer'image(t(4).weight);
    if t(k).weight = 22 then
      t(k).weight := t(k).weight * 3;
    end if;
    report "branch " & integer'image(t(k).weight);
    report "function " & integer'image(weighted(t));
    k := 7;
    t(k).key := t(k).weight;
    report "not reached";
    wait;
  end process;
end architecture a;
