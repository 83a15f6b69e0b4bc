-- An external constant name with the bounds of its object in the other direction.
entity decoder is
end entity decoder;

architecture rtl of decoder is
  constant LAST_LINE : integer range 0 to 7 := 5;
begin
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
begin
  u_decoder : entity work.decoder;

  monitor : block
    alias last is <<constant .tb.u_decoder.last_line : integer range 7 downto 0>>;
  begin
    process
    begin
      report "last " & integer'image(last);
      wait;
    end process;
  end block monitor;
end architecture sim;
