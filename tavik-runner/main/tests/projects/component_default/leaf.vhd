entity leaf is
  generic (n : natural := 1);
  port (r : out natural);
end entity leaf;

architecture rtl of leaf is
begin
  r <= n * 10;
end architecture rtl;

entity show is
  generic (
    type t;
    function to_text(x : t) return string is <>;
    tag : string := "a");
  port (v : in t);
end entity show;

architecture rtl of show is
begin
  process (v)
  begin
    report tag & ":" & to_text(v);
  end process;
end architecture rtl;
