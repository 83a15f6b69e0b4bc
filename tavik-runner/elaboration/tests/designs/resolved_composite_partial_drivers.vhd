-- A signal whose array type is resolved as a whole: a process that assigns only some of its elements has
-- no composite value to give the resolution function, which is an error of elaboration, reported at the
-- first target of that signal in the process.
entity tb is
end entity;

architecture sim of tb is
  type word is array (3 downto 0) of bit;
  type word_vector is array (natural range <>) of word;

  function all_and(d : word_vector) return word is
    variable r : word := (others => '1');
  begin
    for i in d'range loop
      r := r and d(i);
    end loop;
    return r;
  end function;

  function all_or(d : word_vector) return word is
    variable r : word := (others => '0');
  begin
    for i in d'range loop
      r := r or d(i);
    end loop;
    return r;
  end function;

  function sources(d : word_vector) return word is
  begin
    case d'length is
      when 0 => return "0000";
      when 1 => return "0001";
      when 2 => return "0010";
      when 3 => return "0011";
      when others => return "1111";
    end case;
  end function;

  subtype and_word is all_and word;
  subtype or_word is all_or word;
  subtype count_word is sources word;

  signal a : and_word := "0000";
  signal o : or_word := "0100";
  signal n : count_word;

  function image(w : word) return string is
    variable s : string(1 to 4);
  begin
    for i in 3 downto 0 loop
      s(4 - i) := bit'image(w(i))(2);
    end loop;
    return s;
  end function;
begin
  p1 : process
  begin
    a(0) <= '1';
    o(0) <= '1';
    n(0) <= '1';
    wait;
  end process;

  p2 : process
  begin
    a(3 downto 2) <= "11";
    o(3) <= '1';
    n(1) <= '1';
    wait for 2 ns;
    a <= "1111";
    wait;
  end process;

  check : process
  begin
    wait for 1 ns;
    report "a = " & image(a) & ", o = " & image(o) & ", n = " & image(n);
    wait for 2 ns;
    report "a = " & image(a);
    wait;
  end process;
end architecture;
