-- Dynamic strings and arrays in a bench: a protected string table of lines that grows, sorted by
-- insertion with string comparisons; integer_vector accesses filled by aggregates and resized; sread and
-- swrite of words; attributes through access prefixes.
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  type line_array is array (natural range <>) of line;
  type line_array_ptr is access line_array;
  type int_vec_ptr is access integer_vector;

  type string_table is protected
    procedure add(s : string);
    impure function count return natural;
    impure function item(i : natural) return string;
    impure function joined(sep : string) return string;
  end protected;

  type string_table is protected body
    variable items : line_array_ptr := null;
    variable n : natural := 0;

    procedure add(s : string) is
      variable bigger : line_array_ptr;
      variable pos : natural := n;
    begin
      if items = null then
        items := new line_array(0 to 1);
      elsif n = items'length then
        bigger := new line_array(0 to 2 * items'length - 1);
        bigger(0 to n - 1) := items(0 to n - 1);
        deallocate(items);
        items := bigger;
      end if;
      while pos > 0 and items(pos - 1).all > s loop
        items(pos) := items(pos - 1);
        pos := pos - 1;
      end loop;
      items(pos) := new string'(s);
      n := n + 1;
    end procedure;

    impure function count return natural is
    begin
      return n;
    end function;

    impure function item(i : natural) return string is
    begin
      return items(i).all;
    end function;

    impure function joined(sep : string) return string is
      variable l : line;
    begin
      for i in 0 to n - 1 loop
        if i > 0 then
          write(l, sep);
        end if;
        write(l, items(i).all);
      end loop;
      if l = null then
        return "";
      end if;
      return l.all;
    end function;
  end protected body;

  shared variable words : string_table;

  function image(v : integer_vector) return string is
    variable l : line := new string'("(");
  begin
    for i in v'range loop
      write(l, v(i));
      if i /= v'right then
        write(l, string'(", "));
      end if;
    end loop;
    write(l, string'(")"));
    return l.all;
  end function;
begin
  process
    variable l : line;
    variable word : string(1 to 8);
    variable len : natural;
    variable v : int_vec_ptr := new integer_vector'(5, 3, 9);
    variable w : int_vec_ptr;
  begin
    report "empty: [" & words.joined(", ") & "]";
    l := new string'("  pear apple fig   banana cherry kiwi date");
    loop
      sread(l, word, len);
      exit when len = 0;
      words.add(word(1 to len));
    end loop;
    report integer'image(words.count) & " words: " & words.joined(", ");
    report "first " & words.item(0) & ", last " & words.item(words.count - 1);
    swrite(l, "x""41""");
    report "swrite gives " & l.all & " length " & integer'image(l'length);
    report "v'length " & integer'image(v'length) & " v'high " & integer'image(v'high) & " v(v'high) "
      & integer'image(v(v'high)) & " to_string " & image(v.all);
    w := new integer_vector(0 to 5);
    w.all := (w'range => -1);
    w(0 to 2) := v.all;
    deallocate(v);
    v := w;
    report "grown " & image(v.all) & " null old? " & boolean'image(w = v);
    report "minimum " & integer'image(minimum(v.all)) & " maximum " & integer'image(maximum(v.all));
    wait;
  end process;
end architecture sim;
