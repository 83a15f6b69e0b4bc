-- A sorting entity generic in its element type and comparison, with an array type over the generic type
-- declared in its architecture; instances for integers, characters and records sort the same
-- stream, and results are printed through generic image functions.
entity sorter is
  generic (
    type elem_t;
    n : positive;
    function less(a, b : elem_t) return boolean;
    function image(x : elem_t) return string;
    name : string);
  port (start : in boolean; x : in elem_t);
end entity;

architecture behav of sorter is
  type elem_array is array (0 to n - 1) of elem_t;
begin
  process
    variable buf : elem_array;
    variable tmp : elem_t;
    variable count : natural := 0;

    impure function listing return string is
      impure function from(i : natural) return string is
      begin
        if i = count - 1 then
          return image(buf(i));
        end if;
        return image(buf(i)) & " " & from(i + 1);
      end function;
    begin
      if count = 0 then
        return "";
      end if;
      return from(0);
    end function;
  begin
    wait until start;
    loop
      wait on x, start;
      exit when not start;
      buf(count) := x;
      count := count + 1;
      for i in count - 1 downto 1 loop
        if less(buf(i), buf(i - 1)) then
          tmp := buf(i);
          buf(i) := buf(i - 1);
          buf(i - 1) := tmp;
        end if;
      end loop;
    end loop;
    report name & " sorted " & integer'image(count) & ": " & listing;
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
  type pair_t is record
    key : natural;
    tag : character;
  end record;
  function pair_less(a, b : pair_t) return boolean is
  begin
    return a.key < b.key or (a.key = b.key and a.tag < b.tag);
  end function;
  function pair_image(p : pair_t) return string is
  begin
    return integer'image(p.key) & p.tag;
  end function;
  function char_image(c : character) return string is
  begin
    return (1 => c);
  end function;
  function int_less(a, b : integer) return boolean is
  begin
    return a < b;
  end function;
  function int_image(a : integer) return string is
  begin
    return integer'image(a);
  end function;
  function desc_less(a, b : integer) return boolean is
  begin
    return a > b;
  end function;

  type int_list is array (natural range <>) of integer;
  constant stream : int_list := (42, -7, 13, 42, 0, 99, -7);
  signal start : boolean := false;
  signal xi : integer := 0;
  signal xc : character := nul;
  signal xp : pair_t := (0, nul);
begin
  s_int : entity work.sorter
    generic map (elem_t => integer, n => 8, less => int_less, image => int_image, name => "ints")
    port map (start, xi);
  s_desc : entity work.sorter
    generic map (elem_t => integer, n => 8, less => desc_less, image => int_image, name => "desc")
    port map (start, xi);
  s_char : entity work.sorter
    generic map (elem_t => character, n => 8, less => "<", image => char_image, name => "chars")
    port map (start, xc);
  s_pair : entity work.sorter
    generic map (elem_t => pair_t, n => 8, less => pair_less, image => pair_image, name => "pairs")
    port map (start, xp);

  process
  begin
    start <= true;
    wait for 1 ns;
    for i in stream'range loop
      xi <= stream(i);
      xc <= character'val(character'pos('a') + (abs stream(i)) mod 26);
      xp <= ((abs stream(i)) mod 10, character'val(character'pos('A') + i));
      wait for 1 ns;
    end loop;
    start <= false;
    wait;
  end process;
end architecture;
