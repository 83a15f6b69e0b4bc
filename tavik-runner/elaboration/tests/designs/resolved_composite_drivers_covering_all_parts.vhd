-- A signal whose record or array type is resolved as a whole may be driven by a process through several
-- targets that together cover all of it: each such process is one source of the resolution function.
entity tb is
end entity;

architecture sim of tb is
  type word is array (3 downto 0) of bit;
  type word_vector is array (natural range <>) of word;

  function all_or(d : word_vector) return word is
    variable r : word := (others => '0');
  begin
    for i in d'range loop
      r := r or d(i);
    end loop;
    return r;
  end function;

  type pair is record
    flag : bit;
    count : integer;
  end record;
  type pair_vector is array (natural range <>) of pair;

  function sum(d : pair_vector) return pair is
    variable r : pair := ('0', 0);
  begin
    for i in d'range loop
      r.flag := r.flag or d(i).flag;
      r.count := r.count + d(i).count;
    end loop;
    return r;
  end function;

  signal o : all_or word := "0000";
  signal p : sum pair := ('0', 0);
begin
  by_parts : process
  begin
    o(0) <= '1';
    o(3 downto 1) <= "000";
    p.flag <= '0';
    p.count <= 5;
    wait for 2 ns;
    o(3) <= '1' after 1 ns;
    p.count <= 7;
    wait;
  end process;

  whole : process
  begin
    o <= "0100";
    p <= ('1', 100);
    wait;
  end process;

  check : process
  begin
    wait for 1 ns;
    report "o = " & to_string(o) & ", p = " & bit'image(p.flag) & integer'image(p.count);
    wait for 3 ns;
    report "o = " & to_string(o) & ", p = " & bit'image(p.flag) & integer'image(p.count);
    wait;
  end process;
end architecture;
