package g is
  generic (width : positive; tag : string);
  constant ones : bit_vector(width - 1 downto 0) := (others => '1');
  function describe return string;
end package g;

package body g is
  function describe return string is
  begin
    return tag & ":" & integer'image(width);
  end function;
end package body g;

entity unit is
  generic (w : positive);
end entity unit;

architecture a of unit is
  type holder is protected
    impure function text return string;
  end protected holder;
  type holder is protected body
    package p is new work.g generic map (width => w, tag => "u" & integer'image(w));
    variable bits : bit_vector(p.ones'range) := p.ones;
    impure function text return string is
    begin
      return p.describe & " " & to_string(bits);
    end function;
  end protected body holder;
  shared variable h : holder;
begin
  process
  begin
    wait for w * 1 ns;
    report h.text;
    wait;
  end process;
end architecture a;

entity tb is
end entity tb;

architecture sim of tb is
  procedure local_type is
    type inner is protected
      impure function text return string;
    end protected inner;
    type inner is protected body
      package p is new work.g generic map (width => 2, tag => "local");
      impure function text return string is
      begin
        return p.describe;
      end function;
    end protected body inner;
    variable i : inner;
  begin
    report i.text;
  end procedure;
begin
  u2 : entity work.unit generic map (w => 2);
  u5 : entity work.unit generic map (w => 5);
  process
  begin
    wait for 10 ns;
    local_type;
    wait;
  end process;
end architecture sim;
