library ieee;
use ieee.std_logic_1164.all;

package sorted_list_pkg is
  generic (
    type element_t;
    function less(a, b : element_t) return boolean;
    function same(a, b : element_t) return boolean;
    function image(x : element_t) return string;
    SIZE : positive := 8
  );
  type list_t is protected
    procedure insert(x : element_t);
    impure function contains(x : element_t) return boolean;
    impure function text return string;
    impure function length return natural;
  end protected;
end package;

package body sorted_list_pkg is
  type list_t is protected body
    type items_t is array (0 to SIZE - 1) of element_t;
    variable items : items_t;
    variable count : natural := 0;

    procedure insert(x : element_t) is
      variable k : natural := count;
    begin
      assert count < SIZE report "list full" severity failure;
      while k > 0 and less(x, items(k - 1)) loop
        items(k) := items(k - 1);
        k := k - 1;
      end loop;
      items(k) := x;
      count := count + 1;
    end procedure;

    impure function contains(x : element_t) return boolean is
    begin
      for i in 0 to count - 1 loop
        if same(items(i), x) then
          return true;
        end if;
      end loop;
      return false;
    end function;

    impure function text_from(i : natural) return string is
    begin
      if i >= count then
        return "";
      elsif i = count - 1 then
        return image(items(i));
      end if;
      return image(items(i)) & ", " & text_from(i + 1);
    end function;

    impure function text return string is
    begin
      return "[" & text_from(0) & "]";
    end function;

    impure function length return natural is
    begin
      return count;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  package int_list is new work.sorted_list_pkg
    generic map (element_t => integer, less => "<", same => "=", image => to_string);
  package word_list is new work.sorted_list_pkg
    generic map (element_t => unsigned(7 downto 0), less => ">", same => "=", image => to_hstring, SIZE => 4);
  package char_list is new work.sorted_list_pkg
    generic map (element_t => character, less => "<", same => "=", image => to_string);

  shared variable ints : int_list.list_t;
  shared variable words : word_list.list_t;
  shared variable chars : char_list.list_t;
begin
  process
  begin
    for i in 0 to 6 loop
      ints.insert((i * 37) mod 11 - 5);
    end loop;
    report "ints " & ints.text & " length " & integer'image(ints.length);
    report "contains 3: " & boolean'image(ints.contains(3)) & ", contains 4: " & boolean'image(ints.contains(4));
    words.insert(x"10");
    words.insert(x"F0");
    words.insert(x"3C");
    report "words " & words.text;
    report "contains 3C: " & boolean'image(words.contains(x"3C")) & ", contains 3D: " &
      boolean'image(words.contains(x"3D"));
    for c in character'('d') to 'g' loop
      chars.insert(c);
    end loop;
    chars.insert('a');
    report "chars " & chars.text;
    wait;
  end process;
end architecture;
