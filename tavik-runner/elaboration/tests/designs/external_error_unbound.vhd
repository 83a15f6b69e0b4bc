entity tb is
end entity;

architecture sim of tb is
  component missing is
  end component;
  alias x is <<signal .tb.u1.s : bit>>;
begin
  u1 : component missing;
  process
  begin
    report "before";
    wait;
  end process;
end architecture;
