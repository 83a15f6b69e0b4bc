entity tree is
  generic (type t; N : positive; START : integer; function image(x : integer) return string);
end entity;
architecture a of tree is
  type pair is array (0 to 1) of t;
begin
  leaf: if N = 1 generate
    process begin
      report "leaf " & image(START) & " pair length " & integer'image(pair'length);
      wait;
    end process;
  else generate
    lo: entity work.tree generic map (t => pair, N => N / 2, START => START, image => image);
    hi: entity work.tree generic map (t => t, N => N - N / 2, START => START + N / 2, image => image);
  end generate;
end architecture;
entity tb is end entity;
architecture sim of tb is
  function int_s(i : integer) return string is begin return integer'image(i); end function;
begin
  u: entity work.tree generic map (t => bit, N => 4, START => 0, image => int_s);
end architecture;
