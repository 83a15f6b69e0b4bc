-- Reference model helpers written as recursive functions on integer_vector: quicksort returning a
-- new vector (with partitions on slices of any index range), binary search, and a recursive merge of
-- two sorted vectors; checked on ascending-indexed, offset and null inputs.
entity tb is
end entity;

architecture bench of tb is
  function image(v : integer_vector) return string is
  begin
    if v'length = 0 then
      return "";
    elsif v'length = 1 then
      return integer'image(v(v'left));
    end if;
    return integer'image(v(v'left)) & "," & image(v(v'left + 1 to v'right));
  end function;

  function quicksort(v : integer_vector) return integer_vector is
    constant n : natural := v'length;
    alias a : integer_vector(0 to n - 1) is v;
    variable less, more : integer_vector(0 to n - 1);
    variable nl, nm : natural := 0;
  begin
    if n <= 1 then
      return v;
    end if;
    for i in 1 to n - 1 loop
      if a(i) < a(0) then
        less(nl) := a(i);
        nl := nl + 1;
      else
        more(nm) := a(i);
        nm := nm + 1;
      end if;
    end loop;
    return quicksort(less(0 to nl - 1)) & a(0) & quicksort(more(0 to nm - 1));
  end function;

  function search(v : integer_vector; x : integer) return integer is
    constant mid : integer := (v'left + v'right) / 2;
  begin
    if v'length = 0 then
      return -1;
    elsif v(mid) = x then
      return mid;
    elsif v(mid) < x then
      return search(v(mid + 1 to v'right), x);
    else
      return search(v(v'left to mid - 1), x);
    end if;
  end function;

  function merge(a, b : integer_vector) return integer_vector is
  begin
    if a'length = 0 then
      return b;
    elsif b'length = 0 then
      return a;
    elsif a(a'left) <= b(b'left) then
      return a(a'left) & merge(a(a'left + 1 to a'right), b);
    else
      return b(b'left) & merge(a, b(b'left + 1 to b'right));
    end if;
  end function;
begin
  process
    constant data : integer_vector(10 to 21) := (5, -3, 17, 0, 5, 99, -40, 8, 8, 1, 2, 3);
    constant sorted : integer_vector := quicksort(data);
    constant empty : integer_vector(1 to 0) := (others => 0);
    constant both_empty : integer_vector := merge(empty, empty);
    constant sorted_empty : integer_vector := quicksort(empty);
  begin
    report "sorted " & image(sorted) & " range " & integer'image(sorted'left) & " to " & integer'image(sorted'right);
    report "search 17 at " & integer'image(search(sorted, 17)) & ", -40 at " & integer'image(search(sorted, -40)) &
      ", 4 at " & integer'image(search(sorted, 4));
    report "merge " & image(merge(sorted(0 to 5), (-50, 6, 100))) & " with empty " & image(merge(empty, (1, 2))) &
      " both empty length " & integer'image(both_empty'length);
    report "sort of empty length " & integer'image(sorted_empty'length) & " of one " & image(quicksort((0 => 42)));
    wait;
  end process;
end architecture;
