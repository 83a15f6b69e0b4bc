package g is
  generic (width : positive);
  constant ones : bit_vector(width - 1 downto 0) := (others => '1');
  function twice return natural;
end package g;

package body g is
  function twice return natural is
  begin
    return 2 * width;
  end function;
end package body g;

entity tb is
end entity tb;

architecture sim of tb is
  procedure local_type is
    type inner is protected
      impure function text return string;
      impure function count return natural;
    end protected inner;
    type inner is protected body
      package p is new work.g generic map (width => 3);
      impure function text return string is
      begin
        return to_string(p.ones);
      end function;
      impure function count return natural is
      begin
        return p.twice;
      end function;
    end protected body inner;
    variable i : inner;
  begin
    report i.text;
    report integer'image(i.count);
  end procedure;
begin
  process
  begin
    local_type;
    wait;
  end process;
end architecture sim;
