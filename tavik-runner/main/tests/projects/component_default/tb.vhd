entity tb is
end entity tb;

architecture a of tb is
  component leaf is
    port (r : out natural);
  end component leaf;
  component show is
    generic (type t);
    port (v : in t);
  end component show;
  function to_text(x : natural) return string is
  begin
    return "<" & integer'image(x) & ">";
  end function to_text;
  function to_text(x : boolean) return string is
  begin
    return boolean'image(x);
  end function to_text;
  signal r : natural;
begin
  u : leaf port map (r);
  s : show generic map (t => natural) port map (r);
end architecture a;
