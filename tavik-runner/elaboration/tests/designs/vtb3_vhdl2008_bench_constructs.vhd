-- VHDL-2008 conveniences a bench leans on: matching relations and ??, 'subtype and 'element,
-- unconstrained arrays of unconstrained elements, case? with don't-cares, conditional and selected
-- variable assignments, to_string of record fields and process (all) for a reference model.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  type word_array is array (natural range <>) of std_ulogic_vector;
  type frame_t is record
    tag : std_ulogic_vector;
    words : word_array;
  end record;

  type op_t is (nop, load, store, branch, alu, illegal);

  function decode(insn : std_ulogic_vector(7 downto 0)) return op_t is
  begin
    case? insn is
      when "0000----" => return nop;
      when "0001----" => return load;
      when "0010----" => return store;
      when "01------" => return branch;
      when "1-------" => return alu;
      when others => return illegal;
    end case?;
  end function;

  function parity(v : std_ulogic_vector) return std_ulogic is
    variable p : std_ulogic := '0';
  begin
    for i in v'range loop
      p := p xor v(i);
    end loop;
    return p;
  end function;

  signal a, b : std_ulogic_vector(3 downto 0) := "0000";
  signal sel : std_ulogic_vector(1 downto 0) := "00";
  signal y : std_ulogic_vector(3 downto 0);
  signal eq : std_ulogic;
begin
  -- Reference model with process (all): the sensitivity follows what it reads.
  model : process (all)
  begin
    eq <= a ?= b;
    case sel is
      when "00" => y <= a and b;
      when "01" => y <= a or b;
      when "10" => y <= a xor b;
      when others => y <= not a;
    end case;
  end process;

  stim : process
    variable frame : frame_t(tag(3 downto 0), words(0 to 2)(7 downto 0));
    variable w : frame.words'element;
    variable copy : frame'subtype;
    variable kind : op_t;
    variable count : natural;
    variable grade : string(1 to 4);
    variable errors : natural := 0;
    variable t : std_ulogic_vector(3 downto 0);
  begin
    -- Matching relations with metavalues and the condition operator.
    assert (std_ulogic'('1') ?= 'H') = '1' report "1 ?= H" severity error;
    assert (std_ulogic_vector'("1-0") ?= "110") = '1' report "'-' matches" severity error;
    assert (std_ulogic_vector'("10") ?/= "1X") = 'X' report "?/= with X" severity error;
    assert ?? (std_ulogic'('H')) report "?? H" severity error;
    if ?? (std_ulogic_vector'("1Z") ?= "1Z") then
      report "Z ?= Z is true" severity error;
    end if;
    assert (unsigned'("0110") ?< "0111") = '1' and (unsigned'("1000") ?>= "0111") = '1'
      report "ordering matches" severity error;

    -- Unconstrained elements, 'element and 'subtype.
    frame.tag := x"A";
    frame.words := (x"12", x"F0", x"0F");
    w := frame.words(1);
    copy := frame;
    copy.words(2) := not copy.words(2);
    report "tag " & to_string(frame.tag) & " words " & to_hstring(frame.words(0)) & " " &
      to_hstring(frame.words(1)) & " " & to_hstring(frame.words(2)) & " element width " &
      integer'image(w'length) & " copy word 2 " & to_hstring(copy.words(2)) & " frame word 2 " &
      to_hstring(frame.words(2)) & " parity " & to_string(parity(frame.words(0)));

    -- case? decode table.
    count := 0;
    for i in 0 to 255 loop
      kind := decode(std_ulogic_vector(to_unsigned(i, 8)));
      if kind = branch then
        count := count + 1;
      end if;
    end loop;
    report "branches " & integer'image(count) & ", 0x1F is " & op_t'image(decode(x"1F")) &
      ", 0x80 is " & op_t'image(decode(x"80")) & ", 0x30 is " & op_t'image(decode(x"30"));

    -- Conditional and selected variable assignments.
    for score in 0 to 100 loop
      grade := "best" when score >= 90 else "good" when score >= 70 else "fair" when score >= 50 else "poor";
      if score mod 25 = 0 then
        report "score " & integer'image(score) & " " & grade;
      end if;
    end loop;
    for i in 0 to 3 loop
      with i select
        t := "0001" when 0,
             "0010" when 1,
             "0100" when 2,
             "1000" when others;
      assert t = std_ulogic_vector(shift_left(to_unsigned(1, 4), i)) report "one-hot " & integer'image(i)
        severity error;
    end loop;

    -- Drive the model and check it through matching equality.
    for i in 0 to 15 loop
      a <= std_ulogic_vector(to_unsigned(i, 4));
      b <= std_ulogic_vector(to_unsigned((i * 7) mod 16, 4));
      sel <= std_ulogic_vector(to_unsigned(i mod 4, 2));
      wait for 1 ns;
      case sel is
        when "00" => t := a and b;
        when "01" => t := a or b;
        when "10" => t := a xor b;
        when others => t := not a;
      end case;
      if not (?? (y ?= t)) or (eq = '1') /= (a = b) then
        errors := errors + 1;
      end if;
    end loop;
    a <= "1X01";
    wait for 1 ns;
    report "model errors " & integer'image(errors) & ", eq with X: " & to_string(eq) & ", y " & to_string(y);
    wait;
  end process;
end architecture;
