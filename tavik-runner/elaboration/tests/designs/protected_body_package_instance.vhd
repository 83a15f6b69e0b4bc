package g is
  generic (width : positive; name : string);
  function describe return string;
  constant ones : bit_vector(width - 1 downto 0) := (others => '1');
end package g;

package body g is
  function describe return string is
  begin
    return name & "/" & integer'image(width);
  end function;
end package body g;

entity tb is
end entity tb;

architecture sim of tb is
  type counter is protected
    procedure bump;
    impure function text return string;
  end protected counter;

  type counter is protected body
    package q is new work.g generic map (width => 4, name => "cnt");
    variable n : natural := 0;
    procedure bump is
    begin
      n := n + q.ones'length;
    end procedure;
    impure function text return string is
    begin
      return q.describe & " n=" & integer'image(n) & " ones=" & to_string(q.ones);
    end function;
  end protected body counter;

  shared variable c : counter;
begin
  process
  begin
    c.bump;
    c.bump;
    report c.text;
    wait;
  end process;
end architecture sim;
