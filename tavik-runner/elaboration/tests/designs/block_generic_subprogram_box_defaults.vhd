-- Generic subprograms of blocks that take their defaults from the subprograms visible at the block's
-- generic map, for the generic type's actual of each block.
entity tb is end;
architecture a of tb is
  function inc(x : integer) return integer is begin return x + 1; end;
  function inc(x : character) return character is begin return character'succ(x); end;
begin
  g : for k in 0 to 1 generate
    b : block
      generic (type t; constant start : t; function inc(x : t) return t is <>; function image(x : t) return string);
      generic map (t => integer, start => k, image => integer'image);
    begin
      process begin report "inc(" & image(start) & ")=" & image(inc(start)); wait; end process;
    end block;
  end generate;
  c : block
    generic (type t; constant start : t; function inc(x : t) return t is <>; function image(x : t) return string);
    generic map (t => character, start => 'a', image => character'image);
  begin
    process begin report "inc(" & image(start) & ")=" & image(inc(start)); wait; end process;
  end block;
end;
