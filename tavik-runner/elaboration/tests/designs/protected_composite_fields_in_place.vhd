-- Composite fields of protected objects, built where the object keeps them: each object and each field
-- has storage of its own, later fields read earlier ones, and objects of a subprogram are made afresh.
entity tb is
end entity tb;

architecture test of tb is
  type words is array (0 to 7) of integer;
  type pair is record
    low, high : integer;
  end record;

  function ramp return words is
    variable result : words;
  begin
    for i in result'range loop
      result(i) := 10 * i;
    end loop;
    return result;
  end function;

  type store is protected
    procedure put (index : natural; value : integer);
    impure function get (index : natural) return integer;
    impure function summary return string;
  end protected store;

  type store is protected body
    variable filled : words := (others => 7);
    variable ramped : words := ramp;
    variable plain  : words;
    variable copied : words := ramped;
    variable bounds : pair := (low => -1, high => 1);
    variable text   : string(1 to 3) := "abc";
    constant fixed  : words := (1, 2, 3, 4, 5, 6, 7, 8);

    procedure put (index : natural; value : integer) is
    begin
      filled(index) := value;
      ramped(index) := value + 1;
      copied(index) := value + 2;
      plain(index) := value + 3;
    end procedure;

    impure function get (index : natural) return integer is
    begin
      return filled(index) + ramped(index) + copied(index) + plain(index) + fixed(index);
    end function;

    impure function summary return string is
    begin
      return integer'image(filled(7)) & integer'image(ramped(7)) & integer'image(plain(0)) &
        integer'image(copied(7)) & integer'image(bounds.low) & integer'image(bounds.high) & " " & text &
        integer'image(fixed(7));
    end function;
  end protected body store;

  shared variable first, second : store;

  procedure fresh (round : integer) is
    variable local : store;
  begin
    report "fresh" & integer'image(round) & ":" & local.summary;
    local.put(7, round);
    report "fresh" & integer'image(round) & " after:" & local.summary;
  end procedure;
begin
  process is
    variable local : store;
  begin
    first.put(7, 100);
    report "first:" & first.summary;
    report "second:" & second.summary;
    report "first(7) = " & integer'image(first.get(7)) & ", second(0) = " & integer'image(second.get(3) - integer'low);
    for round in 1 to 2 loop
      report "local before:" & local.summary;
      local.put(7, round);
      fresh(round);
    end loop;
    wait;
  end process;
end architecture test;
